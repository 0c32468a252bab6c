#pragma once

#include "designer/barcode/MatrixPropertiesDialog.h"

namespace kalvora::dialogs {

// `Tdatamatrix_ozellikler` for BarkodDatamatrix: "Cell Size", "Format" (the symbol size, kept
// by the block while the design is open but not saved with it), "Mode" and "AutoSize".
class DataMatrixProperties : public MatrixPropertiesDialog {
    Q_OBJECT
public:
    DataMatrixProperties(const properties::SourceHooks& hooks, QWidget* parent);

protected:
    void showSettings(const Block& block) override;
    void applySettings(Block& block) const override;

private:
    QDoubleSpinBox* m_cellSize = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_mode = nullptr;
    QCheckBox* m_autoSize = nullptr;
};

} // namespace kalvora::dialogs
