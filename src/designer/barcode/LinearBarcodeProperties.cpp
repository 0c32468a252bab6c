/*
 * The dialog of a `Barkod1D`. It fills the type box from `barcodeTypeEntries`, adds four switches,
 * the bar and ground colours and the " Diğer " group to the barcode form, and adds a background
 * colour on the font page that mirrors the ground colour. A `Gs1Memo` is attached to the source
 * group's memo. `showBlock` copies the block's fields into the controls before the base fills and
 * watches them. `controlsChanged` turns the GS1 check on or off, and `apply` writes the controls
 * back.
 */
#include "designer/barcode/LinearBarcodeProperties.h"

#include "designer/barcode/Gs1Memo.h"
#include "designer/properties/SourceGroup.h"
#include "model/barcode/blocks/Barkod1D.h"
#include "surface/pickers/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace kalvora::dialogs {

LinearBarcodeProperties::LinearBarcodeProperties(const properties::SourceHooks& hooks, QWidget* parent)
    : LinearBarcodeDialog(QStringLiteral("TBarkod_ozellik"), QStringLiteral("Özellikleri"), hooks, parent),
      m_entries(barcodeTypeEntries())
{
    for (const BarcodeTypeEntry& entry : m_entries)
        typeBox()->addItem(entry.caption);
    // The rows appear in call order, after the type row and before the colours.
    m_safeDrawing = check(QStringLiteral("Güvenli Çizim"));
    m_showText = check(QStringLiteral("Numaraları Göster"));
    m_bearerBars = check(QStringLiteral("Koruma Çizgileri"));
    m_checkDigit = check(QStringLiteral("Kontrol Karekteri"));
    m_barColor = colorButton(QStringLiteral("Barkod Rengi"), this);
    barcodeForm()->addRow(QStringLiteral("Barkod Rengi"), m_barColor);
    m_groundColor = colorButton(QStringLiteral("Zemin Rengi"), this);
    barcodeForm()->addRow(QStringLiteral("Zemin Rengi"), m_groundColor);
    addOtherBox();
    m_backColor = colorButton(QStringLiteral("Arka Renk"), fontPage());
    auto* backRow = new QFormLayout;
    backRow->addRow(QStringLiteral("Arka Renk"), m_backColor);
    static_cast<QBoxLayout*>(fontPage()->layout())->addLayout(backRow);
    // Choosing either colour sets the other, so both buttons show the one Fill colour that `apply`
    // takes from `m_groundColor`.
    connect(m_groundColor, &ColorButton::colorChosen, m_backColor, &ColorButton::setColor);
    connect(m_backColor, &ColorButton::colorChosen, m_groundColor, &ColorButton::setColor);
    // The memo stays where the source group placed it; only the element list and the message are
    // added to the source page.
    m_gs1 = new Gs1Memo(source()->yazi(), sourcePage());
    sourcePage()->layout()->addWidget(m_gs1);
}

QCheckBox* LinearBarcodeProperties::check(const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    barcodeForm()->addRow(box);
    return box;
}

void LinearBarcodeProperties::addOtherBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Diğer "), this);
    auto* form = new QFormLayout(box);
    m_fontAuto = new QCheckBox(QStringLiteral("Otomatik Büyüklük Boyutu"), box);
    form->addRow(m_fontAuto);
    m_maxFont = new QSpinBox(box);
    // The lower bound is 0.
    m_maxFont->setRange(0, 1000);
    m_maxFont->setAccessibleName(QStringLiteral("En Büyük Yazı Boyutu"));
    form->addRow(QStringLiteral("En Büyük Yazı Boyutu"), m_maxFont);
    barcodeForm()->addRow(box);
}

// The entry of the block's type; none for a type the list leaves out, which confirming keeps.
void LinearBarcodeProperties::showBlock(Block& block, const PaperOptions* paper)
{
    // For a block that is not a `Barkod1D`, the switches keep their earlier state; only the
    // colours and the common groups are shown.
    if (const auto* barcode = dynamic_cast<const Barkod1D*>(&block)) {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const BarcodeTypeEntry& e) { return e.tip == barcode->Tip; });
        // Index -1 leaves the box empty, and `apply` then keeps the block's `Tip`.
        typeBox()->setCurrentIndex(entry == m_entries.end() ? -1 : int(entry - m_entries.begin()));
        m_safeDrawing->setChecked(barcode->GuvenliCizim);
        m_showText->setChecked(barcode->YaziGoster);
        m_bearerBars->setChecked(barcode->KorumaCizgisi);
        m_checkDigit->setChecked(barcode->OtocheckDigit);
        m_fontAuto->setChecked(barcode->FontOtomatik);
        m_maxFont->setValue(barcode->MaxFont);
    }
    m_barColor->setColor(buttonColorOf(block.Stroke.Color));
    m_groundColor->setColor(buttonColorOf(block.Fill.Color));
    m_backColor->setColor(m_groundColor->color());
    // Called last so that `watchControls` connects only after these values are set, and the first
    // sample already uses them.
    LinearBarcodeDialog::showBlock(block, paper);
}

bool LinearBarcodeProperties::gs1TypeChosen() const
{
    const int index = typeBox()->currentIndex();
    // `tip` is an optional; comparing it with the enum is true only when it holds `bcUccEan128`.
    return index >= 0 && m_entries[std::size_t(index)].tip == TpsBarcodeSymbology::bcUccEan128;
}

// The typed text of a GS1 type is an element string: checked and listed under the memo.
void LinearBarcodeProperties::controlsChanged()
{
    // Only text typed on screen is checked; a database or script source is not an element string
    // in the memo.
    const bool checking = gs1TypeChosen() && source()->checked() == properties::SourceKind::Ekran;
    m_gs1->setChecking(checking);
    m_gs1->setVisible(checking);
}

// Position, source, font and text colour, then the type, the switches, the colours, " Diğer "
// and the checked source's text as BarkodYazi.
void LinearBarcodeProperties::apply(Block& block)
{
    auto* barcode = dynamic_cast<Barkod1D*>(&block);
    // A block of another class is left entirely untouched, including its position and source.
    if (!barcode)
        return;
    const QString text = applyCommon(block);
    const int index = typeBox()->currentIndex();
    // An entry without a `tip` keeps the block's current type.
    if (index >= 0 && m_entries[std::size_t(index)].tip)
        barcode->Tip = *m_entries[std::size_t(index)].tip;
    barcode->GuvenliCizim = m_safeDrawing->isChecked();
    barcode->YaziGoster = m_showText->isChecked();
    barcode->KorumaCizgisi = m_bearerBars->isChecked();
    barcode->OtocheckDigit = m_checkDigit->isChecked();
    // The chosen colours replace only the colour part; each keeps the block's own alpha.
    block.Stroke.Color = storedColorOf(m_barColor->color(), block.Stroke.Alpha);
    block.Fill.Color = storedColorOf(m_groundColor->color(), block.Fill.Alpha);
    barcode->FontOtomatik = m_fontAuto->isChecked();
    barcode->MaxFont = m_maxFont->value();
    barcode->BarkodYazi = text;
}

} // namespace kalvora::dialogs
