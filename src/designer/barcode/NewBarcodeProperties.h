#pragma once

#include "designer/barcode/LinearBarcodeDialog.h"

class QCheckBox;

namespace kalvora::dialogs {

// `Tyenibarkodozellik`, "Barkod Özellikleri", the dialog of a `TYeniBarkod`: its type (Tipi),
// "Numaraları Göster", the bar colour (Stroke.Color) and the background colour (Fill.Color).
class NewBarcodeProperties : public LinearBarcodeDialog {
    Q_OBJECT
public:
    NewBarcodeProperties(const properties::SourceHooks& hooks, QWidget* parent);

    void showBlock(Block& block, const PaperOptions* paper) override;

protected:
    void apply(Block& block) override;

private:
    QCheckBox* m_showText = nullptr;
    ColorButton* m_barColor = nullptr;
    ColorButton* m_backColor = nullptr;
};

} // namespace kalvora::dialogs
