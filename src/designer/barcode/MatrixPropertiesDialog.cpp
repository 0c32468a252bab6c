/*
 * The shared base of the 2D barcode dialogs. It builds the "Barkod", " Kaynak " and "Pozisyon "
 * pages and inserts a live sample under them. Each control is connected straight to
 * `redrawSample`, with no timer between. `showBlock` fills the controls while `m_showing` blocks
 * drawing, takes one sample copy of the block and then draws it once. `redrawSample` and `apply`
 * both go through `write`, so the sample shows exactly what confirming stores. Subclasses supply
 * `showSettings` and `applySettings` and add their rows with `addChoice`, `addWhole`, `addReal`
 * and `addCheck`.
 */
#include "designer/barcode/MatrixPropertiesDialog.h"

#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/BlockSample.h"
#include "designer/properties/PositionGroup.h"
#include "designer/properties/SourceGroup.h"
#include "model/document/Block.h"
#include "model/document/Schema.h"
#include "surface/pickers/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::dialogs {

namespace {

// The four classes each hold their value in BarkodYazi; the class's property list writes it.
void setBarcodeText(Block& block, const QString& text)
{
    // The property is looked up by name through the class info; a class without "BarkodYazi", or
    // with no setter for it, keeps its value unchanged.
    if (const PropertyInfo* property = block.classInfo().find("BarkodYazi"); property && property->set)
        property->set(block, Value::makeString(text));
}

} // namespace

MatrixPropertiesDialog::MatrixPropertiesDialog(const QString& className, const QString& caption, ModuleColor modules,
                                               const properties::SourceHooks& hooks, QWidget* parent)
    : PropertyDialog(className, caption, parent)
{
    tabs()->addTab(buildBarcodePage(modules), QStringLiteral("Barkod"));
    tabs()->addTab(buildSourcePage(hooks), QStringLiteral(" Kaynak "));
    tabs()->addTab(buildPositionPage(), QStringLiteral("Pozisyon "));
    m_sample = new BarcodeSample(this);
    m_sample->setMinimumSize(260, 160);
    setMinimumWidth(460); // the GS1 memo's identifier lines with their check digit
    // Stretch 1 gives the sample the spare height of the dialog.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_sample, 1);
}

QWidget* MatrixPropertiesDialog::buildBarcodePage(ModuleColor modules)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_settings = new QFormLayout;
    layout->addLayout(m_settings);
    auto* colors = new QGroupBox(QStringLiteral(" Renk "), page);
    auto* colorForm = new QFormLayout(colors);
    m_barColor = new ColorButton(QStringLiteral("Barkod Rengi"), colors);
    // With `ModuleColor::Fill`, `m_backColor` stays null; the loop and `write` both check for
    // that.
    if (modules == ModuleColor::Stroke)
        m_backColor = new ColorButton(QStringLiteral("Zemin Rengi"), colors);
    for (ColorButton* button : {m_barColor, m_backColor}) {
        if (!button)
            continue;
        connect(button, &QToolButton::clicked, button, &ColorButton::chooseOther);
        connect(button, &ColorButton::colorChosen, this, &MatrixPropertiesDialog::redrawSample);
        // Each row is labelled with the button's own caption.
        colorForm->addRow(button->text(), button);
    }
    layout->addWidget(colors);
    layout->addStretch();
    return page;
}

QWidget* MatrixPropertiesDialog::buildSourcePage(const properties::SourceHooks& hooks)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_source = new properties::SourceGroup(page, hooks, false);
    layout->addWidget(m_source);
    // The text, the field choice and the three source kinds each redraw. The radios use `clicked`,
    // which reports a user's click but not a programmatic change.
    connect(m_source->yazi(), &QPlainTextEdit::textChanged, this, &MatrixPropertiesDialog::redrawSample);
    connect(m_source->alanlar(), &QComboBox::currentIndexChanged, this, &MatrixPropertiesDialog::redrawSample);
    for (auto kind : {properties::SourceKind::Ekran, properties::SourceKind::Database, properties::SourceKind::Script})
        connect(m_source->kaynak(kind), &QRadioButton::clicked, this, &MatrixPropertiesDialog::redrawSample);
    return page;
}

QWidget* MatrixPropertiesDialog::buildPositionPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_position = new properties::PositionGroup(page);
    layout->addWidget(m_position);
    layout->addStretch();
    // Each of the five position fields redraws the sample when its value changes.
    for (QDoubleSpinBox* field :
         {m_position->x(), m_position->y(), m_position->genislik(), m_position->yukseklik(), m_position->aci()})
        connect(field, &QDoubleSpinBox::valueChanged, this, &MatrixPropertiesDialog::redrawSample);
    return page;
}

MatrixPropertiesDialog::~MatrixPropertiesDialog() = default;

void MatrixPropertiesDialog::showBlock(Block& block, const PaperOptions* paper)
{
    // Filling the controls fires their change signals; the flag keeps each of those from writing a
    // half-filled state into the sample.
    m_showing = true;
    m_position->showBlock(block);
    m_source->showBlock(block, paper);
    // Without a ground button, the modules take Fill's colour, so "Barkod Rengi" shows Fill's
    // colour rather than Stroke's.
    m_barColor->setColor(buttonColorOf(m_backColor ? block.Stroke.Color : block.Fill.Color));
    if (m_backColor)
        m_backColor->setColor(buttonColorOf(block.Fill.Color));
    showSettings(block);
    // A new copy is taken on each show and replaces the previous one, so a sample from another
    // block never carries over.
    m_sampleBlock = sampleCopyOf(block);
    m_showing = false;
    // One draw follows once all the controls are filled.
    redrawSample();
}

void MatrixPropertiesDialog::redrawSample()
{
    // Nothing is drawn before the first `showBlock`, or when `sampleCopyOf` gave no copy.
    if (m_showing || !m_sampleBlock)
        return;
    // Every field is written each time, so the copy always matches the controls whatever changed.
    write(*m_sampleBlock);
    m_sample->redraw(*m_sampleBlock);
}

// Position, the source flags and texts, the symbol's settings, the colours (each keeping the
// block's own opacity), and the checked source's text as the barcode's value.
void MatrixPropertiesDialog::write(Block& block) const
{
    m_position->apply(block);
    const QString text = m_source->apply(block);
    applySettings(block);
    block.Stroke.Color = storedColorOf(m_barColor->color(), block.Stroke.Alpha);
    // Without a ground button, Fill also takes the bar colour, and the modules are painted in the
    // colour chosen.
    block.Fill.Color = storedColorOf((m_backColor ? m_backColor : m_barColor)->color(), block.Fill.Alpha);
    // Set last, once the source group has yielded the checked source's text.
    setBarcodeText(block, text);
}

void MatrixPropertiesDialog::apply(Block& block)
{
    // Confirming uses the same `write` as the sample, so the block gets exactly what was drawn.
    write(block);
}

QComboBox* MatrixPropertiesDialog::addChoice(const QString& caption, const QStringList& entries)
{
    auto* box = new QComboBox(this);
    // The entries are added in order, so the box's index is the stored value.
    box->addItems(entries);
    box->setAccessibleName(caption);
    // Changes made while `showSettings` fills this box reach `redrawSample` but are ignored there
    // while `m_showing` is set.
    connect(box, &QComboBox::currentIndexChanged, this, &MatrixPropertiesDialog::redrawSample);
    m_settings->addRow(caption, box);
    return box;
}

QSpinBox* MatrixPropertiesDialog::addWhole(const QString& caption, int minimum, int maximum)
{
    auto* field = new QSpinBox(this);
    field->setRange(minimum, maximum);
    field->setAccessibleName(caption);
    connect(field, &QSpinBox::valueChanged, this, &MatrixPropertiesDialog::redrawSample);
    m_settings->addRow(caption, field);
    return field;
}

QDoubleSpinBox* MatrixPropertiesDialog::addReal(const QString& caption, double step)
{
    auto* field = new QDoubleSpinBox(this);
    // The range is fixed at 0 to 1000 with two decimals; only the step varies by caller.
    field->setRange(0, 1000);
    field->setDecimals(2);
    field->setSingleStep(step);
    field->setAccessibleName(caption);
    connect(field, &QDoubleSpinBox::valueChanged, this, &MatrixPropertiesDialog::redrawSample);
    m_settings->addRow(caption, field);
    return field;
}

QCheckBox* MatrixPropertiesDialog::addCheck(const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    // `toggled` fires on programmatic changes too, which `m_showing` holds back during
    // `showBlock`.
    connect(box, &QCheckBox::toggled, this, &MatrixPropertiesDialog::redrawSample);
    m_settings->addRow(box);
    return box;
}

} // namespace kalvora::dialogs
