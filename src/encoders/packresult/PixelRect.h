#pragma once
// A rectangle of whole device pixels, right and bottom edges exclusive, as the drawing functions of
// the pack's encoders lay out their modules.

namespace kalvora::encoders::pack {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelRect&) const = default;
};

} // namespace kalvora::encoders::pack
