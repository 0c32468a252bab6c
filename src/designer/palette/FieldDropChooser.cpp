/*
 * Builds a fixed 150 x 49 pop-up holding two 25-pixel headers stacked one above the other. A click
 * on either header ends the dialog's modal loop with that header's result, and chooseFieldDrop
 * turns the returned code into the editor's field-drop choice.
 */
#include "designer/palette/FieldDropChooser.h"

#include "designer/palette/ChooserHeader.h"

#include <QPainter>

namespace kalvora::app {

namespace {

constexpr QSize ChooserSize(150, 49);
constexpr QSize HeaderSize(150, 25);

// Each header is a child placed at the given top, as wide as the chooser, with its caption set
// through setCaption so the accessible name is trimmed.
Tbaslik* header(QWidget* parent, const QString& caption, int top)
{
    auto* h = new Tbaslik(parent);
    h->setCaption(caption);
    h->setGeometry(QRect(QPoint(0, top), HeaderSize));
    return h;
}

} // namespace

Tsecimformu::Tsecimformu(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setAccessibleName(QStringLiteral("Seçim"));
    setFixedSize(ChooserSize);
    m_text = header(this, QStringLiteral("Yazı                         "), 0);
    // The second header starts where the first ends, at y = 25.
    m_barcode = header(this, QStringLiteral("Barkod                    "), HeaderSize.height());
    connect(m_text, &Tbaslik::clicked, this, [this] { done(TextResult); });
    connect(m_barcode, &Tbaslik::clicked, this, [this] { done(BarcodeResult); });
}

void Tsecimformu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::red);
    // The rectangle is drawn inset by one pixel at the top left and two at the bottom right.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

TBlockEditor::FieldDropChoice chooseFieldDrop(QWidget* parent, const QPoint& topLeft)
{
    Tsecimformu chooser(parent);
    chooser.move(topLeft);
    // exec returns 0 when the pop-up is rejected by Escape or a click outside; any value other
    // than the two results falls to Cancel.
    switch (chooser.exec()) {
    case Tsecimformu::BarcodeResult: return TBlockEditor::FieldDropChoice::Barcode;
    case Tsecimformu::TextResult: return TBlockEditor::FieldDropChoice::Text;
    default: return TBlockEditor::FieldDropChoice::Cancel;
    }
}

} // namespace kalvora::app
