#pragma once

#include "designer/properties/TextPropertiesDialog.h"

class QCheckBox;
class QDoubleSpinBox;

namespace kalvora::properties {

// `Tbeziertext_ozellik` (text on an arch or an ellipse) and `Tcurvedtext` (text on a Bézier
// curve, without "Elips" and "Kılavuz Çizgisini Göster"): the curve's settings on the position
// page; the text goes into BezierTextYazi, not into the caption.
class CurvedTextProperties : public TextPropertiesDialog {
    Q_OBJECT
public:
    enum class Curve { Arch, Bezier };
    CurvedTextProperties(Curve curve, const SourceHooks& hooks, QWidget* parent);

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    QCheckBox* check(const QString& caption);

    QCheckBox* m_reversed = nullptr;
    QDoubleSpinBox* m_spacing = nullptr;
    QDoubleSpinBox* m_distance = nullptr;
    QCheckBox* m_ellipse = nullptr; // arch only
    QCheckBox* m_distanceAuto = nullptr;
    QCheckBox* m_spacingAuto = nullptr;
    QCheckBox* m_guide = nullptr; // arch only
};

} // namespace kalvora::properties
