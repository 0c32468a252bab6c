#pragma once
// Where the modules of a QR Code or Data Matrix symbol go in the control's area: square modules of
// side s = min(width / columns, height / rows) truncated to 1/1000 pixel, module i spanning
// Round(i x s) to Round((i + 1) x s) from the top-left corner, no quiet zone.
#include "encoders/common/BitMatrix.h"
#include "encoders/packresult/PixelRect.h"

#include <vector>

namespace kalvora::encoders::pack {

struct MatrixDrawing {
    double moduleSize = 0;
    std::vector<PixelRect> dark;  // runs of dark modules in a row merged, in LinesColor
    std::vector<PixelRect> light; // light runs, only without boTransparent, in BackgroundColor
};

MatrixDrawing layoutMatrix(const BitMatrix& modules, double width, double height, bool transparent);

} // namespace kalvora::encoders::pack
