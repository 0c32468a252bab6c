#pragma once

namespace kalvora {

// The two values every view of the process shares with the block code: the length of one device
// pixel in document units, and the step to which dragged coordinates snap. The view keeps them
// current; headless drawing sets PixelSize for its own resolution.
inline float PixelSize = 25.4f / 96.0f;
inline float SnapStep = 1.0f;

} // namespace kalvora
