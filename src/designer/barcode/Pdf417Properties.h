#pragma once

#include "designer/barcode/MatrixPropertiesDialog.h"

namespace kalvora::dialogs {

// `TPDF417_ozellik` for BarkodPDF417: "Satır Sayısı", "Sütun Sayısı" (1 to 500), "Hata Kont.",
// "Mode", "Türü:" and "Güvenli Çizim".
class Pdf417Properties : public MatrixPropertiesDialog {
    Q_OBJECT
public:
    Pdf417Properties(const properties::SourceHooks& hooks, QWidget* parent);

protected:
    void showSettings(const Block& block) override;
    void applySettings(Block& block) const override;

private:
    QSpinBox* m_rows = nullptr;
    QSpinBox* m_columns = nullptr;
    QComboBox* m_errorLevel = nullptr;
    QComboBox* m_mode = nullptr;
    QComboBox* m_kind = nullptr;
    QCheckBox* m_safeDrawing = nullptr;
};

} // namespace kalvora::dialogs
