#pragma once

#include "designer/barcode/BarcodeTypeEntries.h"
#include "designer/barcode/LinearBarcodeDialog.h"

class QCheckBox;
class QSpinBox;

namespace kalvora::dialogs {

class Gs1Memo;

// `TBarkod_ozellik`, "Özellikleri", the dialog of a `Barkod1D`: on the page " Barkod " its type
// (Tip), the drawing switches, the bar colour (Stroke.Color), the background colour (Fill.Color,
// shown by "Zemin Rengi" and by "Arka Renk" on the font page alike) and " Diğer " (the automatic
// text size and MaxFont). With a GS1 type the typed element string is checked as it is typed.
class LinearBarcodeProperties : public LinearBarcodeDialog {
    Q_OBJECT
public:
    LinearBarcodeProperties(const properties::SourceHooks& hooks, QWidget* parent);

    void showBlock(Block& block, const PaperOptions* paper) override;

    Gs1Memo* gs1() const { return m_gs1; }

protected:
    void apply(Block& block) override;
    void controlsChanged() override;

private:
    QCheckBox* check(const QString& caption);
    void addOtherBox();
    bool gs1TypeChosen() const;

    std::vector<BarcodeTypeEntry> m_entries;
    QCheckBox* m_safeDrawing = nullptr;
    QCheckBox* m_showText = nullptr;
    QCheckBox* m_bearerBars = nullptr;
    QCheckBox* m_checkDigit = nullptr;
    ColorButton* m_barColor = nullptr;
    ColorButton* m_groundColor = nullptr;
    ColorButton* m_backColor = nullptr; // on the font page, the same colour as m_groundColor
    QCheckBox* m_fontAuto = nullptr;
    QSpinBox* m_maxFont = nullptr;
    Gs1Memo* m_gs1 = nullptr;
};

} // namespace kalvora::dialogs
