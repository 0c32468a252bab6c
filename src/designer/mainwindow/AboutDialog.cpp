/*
 * Builds the borderless about box: a fixed 420 by 250 white dialog with the product picture on the
 * left, a rich-text block with the version and a manual link on the right, and an OK button that
 * accepts. Because the frame is removed, the dialog centres itself on the primary screen and
 * paints its own grey border.
 */
#include "designer/mainwindow/AboutDialog.h"

#include "designer/mainwindow/ShellTexts.h"
#include "designer/mainwindow/TileGlyphs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace kalvora::app {

Thakkinda::Thakkinda(const QString& helpFile, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(420, 250);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* product = new QLabel(this);
    product->setPixmap(productPicture(96));
    product->setGeometry(20, 24, 96, 96);

    auto* lines = new QLabel(this);
    lines->setTextFormat(Qt::RichText);
    lines->setOpenExternalLinks(true);
    // Both inserted values are HTML-escaped because the label renders rich text; the help file
    // becomes a fully encoded file URL, so spaces and non-ASCII characters in its path survive in
    // the href.
    lines->setText(QStringLiteral("<b style='font-size:18pt;color:#1f4e79'>Kalvora</b> %1<br><br>"
                                  "Barkod etiket tasarım ve baskı programı<br>"
                                  "Tasarımcı: Tesmar &middot; Stok ve baskı listesi: Pravento<br><br>"
                                  "Destek: destek@kalvora.example<br>"
                                  "<a href='%2'>Kullanım kılavuzu</a>")
                       .arg(texts::VersionText.toHtmlEscaped(),
                            QUrl::fromLocalFile(helpFile).toString(QUrl::FullyEncoded).toHtmlEscaped()));
    lines->setGeometry(136, 20, 270, 160);
    lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines->setWordWrap(true);

    auto* ok = new QPushButton(texts::Ok, this);
    ok->setDefault(true);
    // With a 90 by 30 button this leaves 20 pixels on the right (310 + 90 = 400 of 420) and 18
    // pixels below (202 + 30 = 232 of 250).
    ok->setGeometry(width() - 110, height() - 48, 90, 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Thakkinda::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2));
    // A 2 pixel pen is centred on its line, so insetting the rectangle by one pixel keeps the
    // whole border inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace kalvora::app
