#pragma once

#include "designer/barcode/MatrixPropertiesDialog.h"

namespace kalvora::dialogs {

class Gs1Memo;

// `Tgs1datamatrix_ozellikler` for Gs1Datamatrix: "Format", "Mode", "FNC1 Giriş Tipi" and
// "FNC1 Tipi". An element string typed in the "(AI)data" form is edited in a GS1 memo that checks
// it as it is typed; it stands on the source page in place of the plain memo.
class Gs1DataMatrixProperties : public MatrixPropertiesDialog {
    Q_OBJECT
public:
    Gs1DataMatrixProperties(const properties::SourceHooks& hooks, QWidget* parent);

    Gs1Memo* gs1Memo() const { return m_gs1; }

protected:
    void showSettings(const Block& block) override;
    void applySettings(Block& block) const override;

private:
    void followSource();
    void copyToSource();

    QComboBox* m_format = nullptr;
    QComboBox* m_mode = nullptr;
    QComboBox* m_inputType = nullptr;
    QComboBox* m_fnc1Type = nullptr;
    Gs1Memo* m_gs1 = nullptr;
};

} // namespace kalvora::dialogs
