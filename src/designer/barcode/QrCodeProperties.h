#pragma once

#include "designer/barcode/MatrixPropertiesDialog.h"

namespace kalvora::dialogs {

// `Tqrcode_ozellikleri` for qrcode: "Level", "Mask" (pattern 0 to 7), "Version" (0 the smallest
// that holds the value), "Mode" and "Mikro".
class QrCodeProperties : public MatrixPropertiesDialog {
    Q_OBJECT
public:
    QrCodeProperties(const properties::SourceHooks& hooks, QWidget* parent);

protected:
    void showSettings(const Block& block) override;
    void applySettings(Block& block) const override;

private:
    QComboBox* m_level = nullptr;
    QSpinBox* m_mask = nullptr;
    QSpinBox* m_version = nullptr;
    QComboBox* m_mode = nullptr;
    QCheckBox* m_micro = nullptr;
};

} // namespace kalvora::dialogs
