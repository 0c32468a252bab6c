#pragma once

namespace kalvora {
class TBlockEditor;
}

namespace kalvora::app {

struct DesignerSettings;

// Applies the settings to the view and the editor, the unit first so that the inch rule of the
// snap step uses the unit just read. The start screen and the palette are the main window's.
void applySettings(TBlockEditor& editor, const DesignerSettings& settings);

// The snap step Grid/Step gives in `unit`: in inches a value above 1 is read as hundredths.
double snapStepFor(double step, bool inch);

} // namespace kalvora::app
