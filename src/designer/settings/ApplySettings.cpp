/*
 * Pushes a DesignerSettings value onto the block editor and the global SnapStep, then repaints
 * once after every setter has run.
 */
#include "designer/settings/ApplySettings.h"

#include "designer/settings/DesignerSettings.h"
#include "model/document/ViewMetrics.h"
#include "surface/BlockEditor.h"

namespace kalvora::app {

// Example: inch with step 5 gives 0.05; inch with 0.5 stays 0.5; millimetres with 5 stay 5.
double snapStepFor(double step, bool inch)
{
    return inch && step > 1 ? step / 100 : step;
}

void applySettings(TBlockEditor& editor, const DesignerSettings& s)
{
    editor.SetUnitType(s.millimetre ? UnitType::Millimeter : UnitType::Inch);
    editor.setGridKind(s.gridLine ? TGridKind::gkAuto : TGridKind::gkFixed);
    editor.setShowGrid(s.gridVisible);
    editor.setSnapToGrid(s.snap);
    // One size serves both grid directions.
    editor.setGridVSize(s.gridSize);
    editor.setGridHSize(s.gridSize);
    SnapStep = float(snapStepFor(s.gridStep, !s.millimetre));
    editor.setShowRulers(s.rulerVisible);
    editor.SetRulerColor(s.rulerText);
    editor.SetGridColor(s.gridColor);
    editor.setHotArrow(s.arrowGrips);
    editor.setSmooth(s.smooth);
    editor.setGripSize(s.gripSize);
    editor.RepaintAll();
}

} // namespace kalvora::app
