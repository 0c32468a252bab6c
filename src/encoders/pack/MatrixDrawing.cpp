/*
 * Turns a module matrix into pixel rectangles for drawing. layoutMatrix picks one module size for
 * the whole symbol, then scans each row for runs of equal modules. Each run becomes one rectangle
 * in the dark list, or in the light list unless the drawing is transparent.
 */
#include "encoders/pack/MatrixDrawing.h"

#include <algorithm>
#include <cmath>

namespace kalvora::encoders::pack {
namespace {

// std::nearbyint rounds half to even under the default rounding mode: with s = 2.5, i = 1 gives 2
// and i = 3 gives 8, so neighbouring runs share an edge and leave no gap.
int edge(int i, double s)
{
    return static_cast<int>(std::nearbyint(i * s));
}

void appendRuns(const BitMatrix& m, int y, bool dark, double s, std::vector<PixelRect>& out)
{
    const int w = m.width();
    for (int x = 0; x < w;) {
        if (m.get(x, y) != dark) {
            ++x;
            continue;
        }
        int end = x;
        // Extends the run while the colour holds; end is one past the run's last module.
        while (end < w && m.get(end, y) == dark)
            ++end;
        out.push_back(PixelRect{edge(x, s), edge(y, s), edge(end, s), edge(y + 1, s)});
        x = end;
    }
}

} // namespace

MatrixDrawing layoutMatrix(const BitMatrix& modules, double width, double height, bool transparent)
{
    MatrixDrawing drawing;
    // Empty matrices or non-positive areas give moduleSize 0 and no rectangles.
    if (modules.width() == 0 || modules.height() == 0 || width <= 0 || height <= 0)
        return drawing;
    const double fit = std::min(width / modules.width(), height / modules.height());
    // The 1e-7 keeps a quotient that should be exact, such as 2.9999999 for 3, from truncating to
    // 2.999; 100 px over 33 columns gives 3.030.
    drawing.moduleSize = std::floor(fit * 1000.0 + 1e-7) / 1000.0;
    for (int y = 0; y < modules.height(); ++y) {
        appendRuns(modules, y, true, drawing.moduleSize, drawing.dark);
        if (!transparent)
            appendRuns(modules, y, false, drawing.moduleSize, drawing.light);
    }
    return drawing;
}

} // namespace kalvora::encoders::pack
