#include "designer/barcode/NewBarcodeProperties.h"

#include "model/barcode/blocks/TYeniBarkod.h"
#include "surface/pickers/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace kalvora::dialogs {

namespace {

// The type list in its order. Its first two entries are EAN-8 and EAN-13, the other way round
// from TBarkodtipi; every other entry sets the value of its own position.
constexpr const char* TypeCaptions[] = {
    "EAN8",       "EAN13",      "CODE128",   "CODE128A", "CODE128B",     "CODE128C", "CODE39",
    "CODE39EXT",  "CODE93",     "CODE93EXT", "CODABAR",  "STANDARD2OF5", "CODE11",   "INTERLEAVED2OF5",
    "UPC2Digits", "UPC5Digits", "UPCA",      "UPCE",     "ITF14",        "JAN8",     "JAN13"};

TBarkodtipi typeOfEntry(int index)
{
    if (index == 0)
        return TBarkodtipi::tEAN8;
    if (index == 1)
        return TBarkodtipi::tEAN13;
    return TBarkodtipi(index);
}

int entryOfType(TBarkodtipi type)
{
    for (int i = 0; i < int(std::size(TypeCaptions)); ++i) {
        if (typeOfEntry(i) == type)
            return i;
    }
    return -1;
}

} // namespace

NewBarcodeProperties::NewBarcodeProperties(const properties::SourceHooks& hooks, QWidget* parent)
    : LinearBarcodeDialog(QStringLiteral("Tyenibarkodozellik"), QStringLiteral("Barkod Özellikleri"), hooks, parent)
{
    for (const char* caption : TypeCaptions)
        typeBox()->addItem(QString::fromLatin1(caption));
    m_showText = new QCheckBox(QStringLiteral("Numaraları Göster"), this);
    barcodeForm()->addRow(m_showText);
    m_barColor = colorButton(QStringLiteral("Barkod Rengi"), this);
    barcodeForm()->addRow(QStringLiteral("Barkod Rengi"), m_barColor);
    m_backColor = colorButton(QStringLiteral("Arka Renk"), this);
    barcodeForm()->addRow(QStringLiteral("Arka Renk"), m_backColor);
}

void NewBarcodeProperties::showBlock(Block& block, const PaperOptions* paper)
{
    if (const auto* barcode = dynamic_cast<const TYeniBarkod*>(&block)) {
        typeBox()->setCurrentIndex(entryOfType(barcode->Tipi));
        m_showText->setChecked(barcode->YaziGoster);
    }
    m_barColor->setColor(buttonColorOf(block.Stroke.Color));
    m_backColor->setColor(buttonColorOf(block.Fill.Color));
    LinearBarcodeDialog::showBlock(block, paper);
}

// Position, source, font and text colour, then the type, the text switch, the colours and the
// checked source's text as BarkodYazi.
void NewBarcodeProperties::apply(Block& block)
{
    auto* barcode = dynamic_cast<TYeniBarkod*>(&block);
    if (!barcode)
        return;
    const QString text = applyCommon(block);
    if (typeBox()->currentIndex() >= 0)
        barcode->Tipi = typeOfEntry(typeBox()->currentIndex());
    barcode->YaziGoster = m_showText->isChecked();
    block.Stroke.Color = storedColorOf(m_barColor->color(), block.Stroke.Alpha);
    block.Fill.Color = storedColorOf(m_backColor->color(), block.Fill.Alpha);
    barcode->BarkodYazi = text;
}

} // namespace kalvora::dialogs
