/*
 * Adds four controls for BarkodDatamatrix to the matrix properties dialog and moves values between
 * them and the block. showSettings and applySettings leave any other block type untouched. The
 * Format combo's index is stored as the sizeFormat byte, and the Mode index goes through enumMode,
 * so the entry lists must follow those value orders.
 */
#include "designer/barcode/DataMatrixProperties.h"

#include "designer/barcode/MatrixEntries.h"
#include "designer/properties/PropertyTexts.h"
#include "model/barcode/blocks/BarkodDatamatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

namespace kalvora::dialogs {

DataMatrixProperties::DataMatrixProperties(const properties::SourceHooks& hooks, QWidget* parent)
    : MatrixPropertiesDialog(QStringLiteral("Tdatamatrix_ozellikler"), properties::texts::Ozellikleri,
                             ModuleColor::Fill, hooks, parent)
{
    m_cellSize = addReal(QStringLiteral("Cell Size"), 0.01);
    m_format = addChoice(QStringLiteral("Format"), entries::dataMatrixSizes());
    m_mode = addChoice(QStringLiteral("Mode"), entries::dataMatrixModes());
    m_autoSize = addCheck(QStringLiteral("AutoSize"));
}

void DataMatrixProperties::showSettings(const Block& block)
{
    const auto* symbol = dynamic_cast<const BarkodDatamatrix*>(&block);
    if (!symbol)
        return;
    // The float CellSize widens to the spin box's double; applySettings narrows it back.
    m_cellSize->setValue(symbol->CellSize);
    m_format->setCurrentIndex(symbol->sizeFormat);
    m_mode->setCurrentIndex(int(symbol->Mode));
    m_autoSize->setChecked(symbol->AutoSize);
}

void DataMatrixProperties::applySettings(Block& block) const
{
    auto* symbol = dynamic_cast<BarkodDatamatrix*>(&block);
    if (!symbol)
        return;
    symbol->CellSize = float(m_cellSize->value());
    // The combo index becomes the size byte directly, so entries::dataMatrixSizes must list sizes
    // in sizeFormat order.
    symbol->sizeFormat = std::uint8_t(m_format->currentIndex());
    symbol->Mode = enumMode(m_mode->currentIndex());
    symbol->AutoSize = m_autoSize->isChecked();
}

} // namespace kalvora::dialogs
