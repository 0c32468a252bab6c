#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a linear symbol puts on the surface, in drawing units, with the origin at the symbol's
// top-left corner. The encoders compute it; the drawing layer only renders it.
namespace kalvora::encoders {

struct LinearRect {
    double x = 0, y = 0, w = 0, h = 0;
};

// Filled: each bar filled at once with the bar brush, no outline.
// Path: all bars gathered in one path, filled with the bar brush and outlined with the bar pen.
enum class BarMode { Filled, Path };

// Direct: text filled with the text brush only. Path: text added to the text path, which is
// filled with the text brush and outlined with the text pen.
enum class TextMode { Direct, Path };

// Cells: one character centred in each of equal cells over (left, top, width, height).
// Line: the whole text centred over (left, top, width, height); when it is wider than the
// line it falls back to cells added to the text path.
struct LinearText {
    enum class Kind { Cells, Line } kind = Kind::Cells;
    std::string text;
    LinearRect box;
};

inline LinearText TextCells(std::string_view text, double left, double width, double top, double height)
{
    return {LinearText::Kind::Cells, std::string(text), {left, top, width, height}};
}

inline LinearText TextLine(std::string_view text, double width, double top, double height)
{
    return {LinearText::Kind::Line, std::string(text), {0, top, width, height}};
}

struct LinearLayout {
    BarMode barMode = BarMode::Path;
    std::vector<LinearRect> bars;
    TextMode textMode = TextMode::Path;
    std::vector<LinearText> texts;
    double textHeight = 0;            // em size of the human-readable text
    double symbolWidth = 0;           // modules x module width
    std::optional<LinearRect> bearer; // a frame stroked with the bar pen's width below
    double bearerPenWidth = 0;
};

} // namespace kalvora::encoders
