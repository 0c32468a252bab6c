/*
 * Lets the user edit the settings of a qrcode block through MatrixPropertiesDialog's fields.
 * showSettings fills the fields from the block, and applySettings writes them back. Each method
 * returns without change when the block is not a qrcode.
 */
#include "designer/barcode/QrCodeProperties.h"

#include "designer/barcode/MatrixEntries.h"
#include "designer/properties/PropertyTexts.h"
#include "model/barcode/blocks/qrcode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace kalvora::dialogs {

// A QR symbol has eight mask patterns, 0 to 7; the encoder refuses any other, so the field
// offers no ninth.
QrCodeProperties::QrCodeProperties(const properties::SourceHooks& hooks, QWidget* parent)
    : MatrixPropertiesDialog(QStringLiteral("Tqrcode_ozellikleri"), properties::texts::Ozellikleri, ModuleColor::Stroke,
                             hooks, parent)
{
    m_level = addChoice(QStringLiteral("Level"), entries::qrLevels());
    m_mask = addWhole(QStringLiteral("Mask"), 0, 7);
    // The range 0 to 40 lets 0 pass through as its own value next to versions 1 to 40.
    m_version = addWhole(QStringLiteral("Version"), 0, 40);
    m_mode = addChoice(QStringLiteral("Mode"), entries::qrModes());
    m_micro = addCheck(QStringLiteral("Mikro"));
}

void QrCodeProperties::showSettings(const Block& block)
{
    const auto* symbol = dynamic_cast<const qrcode*>(&block);
    if (!symbol)
        return;
    // The stored enum value is used as the combo row, so qrLevels() and qrModes() must follow the
    // enum order.
    m_level->setCurrentIndex(int(symbol->Level));
    // setValue clamps to the field's range, so an out-of-range stored Mask or Version is saved
    // clamped on apply.
    m_mask->setValue(symbol->Mask);
    m_version->setValue(symbol->Version);
    m_mode->setCurrentIndex(int(symbol->Mode));
    m_micro->setChecked(symbol->Mikro);
}

void QrCodeProperties::applySettings(Block& block) const
{
    auto* symbol = dynamic_cast<qrcode*>(&block);
    if (!symbol)
        return;
    symbol->Level = TpsQrEccLevel(m_level->currentIndex());
    symbol->Mask = m_mask->value();
    symbol->Version = m_version->value();
    symbol->Mode = TpsQrMode(m_mode->currentIndex());
    symbol->Mikro = m_micro->isChecked();
}

} // namespace kalvora::dialogs
