/*
 * Lets the user edit the settings of a BarkodPDF417 block. The constructor adds six fields through
 * the MatrixPropertiesDialog helpers. showSettings copies the block's values into those fields,
 * and applySettings writes the field values back. Both methods return without touching anything
 * when the block is not a BarkodPDF417.
 */
#include "designer/barcode/Pdf417Properties.h"

#include "designer/barcode/MatrixEntries.h"
#include "designer/properties/PropertyTexts.h"
#include "model/barcode/blocks/BarkodPDF417.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace kalvora::dialogs {

Pdf417Properties::Pdf417Properties(const properties::SourceHooks& hooks, QWidget* parent)
    : MatrixPropertiesDialog(QStringLiteral("TPDF417_ozellik"), properties::texts::Ozellikleri, ModuleColor::Stroke,
                             hooks, parent)
{
    // QSpinBox clamps to its range, so a stored count of 600 shows as 500 and is saved as 500 on
    // apply.
    m_rows = addWhole(QStringLiteral("Satır Sayısı"), 1, 500);
    m_columns = addWhole(QStringLiteral("Sütun Sayısı"), 1, 500);
    // The combo index is cast straight to the enum, so each entry list must follow the enum's
    // order.
    m_errorLevel = addChoice(QStringLiteral("Hata Kont."), entries::pdf417ErrorLevels());
    m_mode = addChoice(QStringLiteral("Mode"), entries::pdf417Modes());
    m_kind = addChoice(QStringLiteral("Türü:"), entries::pdf417Kinds());
    m_safeDrawing = addCheck(QStringLiteral("Güvenli Çizim"));
}

void Pdf417Properties::showSettings(const Block& block)
{
    const auto* symbol = dynamic_cast<const BarkodPDF417*>(&block);
    if (!symbol)
        return;
    m_rows->setValue(symbol->SatirSayisi);
    m_columns->setValue(symbol->SutunSayisi);
    // The enum value is used as the row of the combo, so enum and entry list must keep the same
    // order.
    m_errorLevel->setCurrentIndex(int(symbol->Hata));
    m_mode->setCurrentIndex(int(symbol->Mode));
    m_kind->setCurrentIndex(int(symbol->Kind));
    m_safeDrawing->setChecked(symbol->GuvenliCizim);
}

void Pdf417Properties::applySettings(Block& block) const
{
    auto* symbol = dynamic_cast<BarkodPDF417*>(&block);
    if (!symbol)
        return;
    symbol->SatirSayisi = m_rows->value();
    symbol->SutunSayisi = m_columns->value();
    symbol->Hata = TpsPDF417ErrorCorrection(m_errorLevel->currentIndex());
    symbol->Mode = TpsPDF417Mode(m_mode->currentIndex());
    symbol->Kind = TpsPDF417Kind(m_kind->currentIndex());
    symbol->GuvenliCizim = m_safeDrawing->isChecked();
}

} // namespace kalvora::dialogs
