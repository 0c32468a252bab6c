/*
 * The shared base of the linear barcode dialogs. It builds the type box, a form that subclasses
 * add rows to, the position, font and source groups, and a sample widget. `showBlock` fills the
 * groups, connects every control's change signal once and draws. After that, each change restarts
 * a zero-delay single-shot timer, and its timeout calls `controlsChanged` and then the subclass's
 * `apply` on a fresh copy of the block, which the sample draws. The block itself is written only
 * through `applyCommon` and the subclass's `apply`.
 */
#include "designer/barcode/LinearBarcodeDialog.h"

#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/BlockSample.h"
#include "designer/properties/FontGroup.h"
#include "designer/properties/PositionGroup.h"
#include "designer/properties/PropertyTexts.h"
#include "designer/properties/SourceGroup.h"
#include "model/document/Block.h"
#include "surface/pickers/ColorButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kalvora::dialogs {

using namespace properties;

LinearBarcodeDialog::LinearBarcodeDialog(const QString& className, const QString& caption, const SourceHooks& hooks,
                                         QWidget* parent)
    : PropertyDialog(className, caption, parent)
{
    auto* barcodePage = new QWidget;
    m_barcodeForm = new QFormLayout(barcodePage);
    m_type = new QComboBox(barcodePage);
    m_type->setAccessibleName(QStringLiteral("Barkod Tipi"));
    m_barcodeForm->addRow(QStringLiteral("Barkod Tipi"), m_type);
    m_position = new PositionGroup(this);
    m_font = new FontGroup(this, FontParts{false, false, false});
    m_source = new SourceGroup(this, hooks, false);
    tabs()->addTab(barcodePage, QStringLiteral(" Barkod "));
    addPage(m_position, QStringLiteral("Pozisyon "));
    m_fontPage = addPage(m_font, QStringLiteral("Yazı Tipi "));
    m_sourcePage = addPage(m_source, QStringLiteral(" Kaynak "));
    m_sample = new BarcodeSample(this);
    m_sample->setMinimumHeight(150);
    // The cast relies on the dialog's layout being a `QVBoxLayout`; index 1 places the sample
    // right after its first item.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_sample);
    m_redraw = new QTimer(this);
    // One action can fire several signals (a combo change plus toggles); each one restarts the
    // same zero-delay timer, so `redraw` runs once after control returns to the event loop.
    m_redraw->setSingleShot(true);
    connect(m_redraw, &QTimer::timeout, this, &LinearBarcodeDialog::redraw);
}

ColorButton* LinearBarcodeDialog::colorButton(const QString& caption, QWidget* parent)
{
    auto* button = new ColorButton(caption, parent);
    connect(button, &QToolButton::clicked, button, &ColorButton::chooseOther);
    return button;
}

void LinearBarcodeDialog::showBlock(Block& block, const PaperOptions* paper)
{
    m_block = &block;
    m_position->showBlock(block);
    m_font->showBlock(block);
    m_source->showBlock(block, paper);
    // Connecting after the groups are filled keeps the first fill from queuing a redraw; the
    // direct `redraw` below draws it instead.
    watchControls();
    redraw();
}

// Every control the dialog holds by now, the subclasses' included, draws the sample again once
// the changes of one action have settled.
void LinearBarcodeDialog::watchControls()
{
    // Repeated `showBlock` calls would otherwise connect every control again.
    if (m_watching)
        return;
    m_watching = true;
    const auto changed = [this] { m_redraw->start(0); };
    // `findChildren` searches recursively but sees only controls that exist now, so a control
    // created after the first `showBlock` is not watched.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, changed);
    // Colour buttons are also buttons, but `toggled` does not report a colour choice, so
    // `colorChosen` is connected separately.
    for (ColorButton* button : findChildren<ColorButton*>())
        connect(button, &ColorButton::colorChosen, this, changed);
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    for (QDoubleSpinBox* field : findChildren<QDoubleSpinBox*>())
        connect(field, &QDoubleSpinBox::valueChanged, this, changed);
    for (QSpinBox* field : findChildren<QSpinBox*>())
        connect(field, &QSpinBox::valueChanged, this, changed);
    for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>())
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
}

// The block's copy takes what the dialog shows; the block itself is not touched.
void LinearBarcodeDialog::redraw()
{
    // Runs before the block check so that a subclass's dependent controls follow the current
    // choices even when nothing can be drawn.
    controlsChanged();
    if (!m_block)
        return;
    // A fresh copy on every redraw means no value from an earlier pass can linger; a null copy
    // draws nothing.
    const std::unique_ptr<Block> copy = sampleCopyOf(*m_block);
    if (!copy)
        return;
    // The subclass's `apply` writes the controls into the copy.
    apply(*copy);
    m_sample->redraw(*copy);
}

QString LinearBarcodeDialog::refusal() const
{
    // An empty string lets the dialog be confirmed; otherwise the text says why it cannot be.
    return m_font->sizeChosen() ? QString() : texts::SizeNotChosen;
}

QString LinearBarcodeDialog::applyCommon(Block& block) const
{
    // Only the source group yields the text, which the caller stores after its own fields.
    m_position->apply(block);
    const QString text = m_source->apply(block);
    m_font->apply(block);
    return text;
}

} // namespace kalvora::dialogs
