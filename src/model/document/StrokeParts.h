#pragma once

// What an outline is made of: the shapes at its ends and at the ends of its dashes, its dash
// lengths and the bands of a compound line.

#include "model/document/StyleTypes.h"

#include <QList>

#include <utility>

namespace kalvora {

// Line end shapes; the anchors are drawn as filled figures about twice the line width.
enum class LineEnd : std::uint8_t {
    Flat,
    Round,
    Square,
    Triangle,
    ArrowAnchor,
    SquareAnchor,
    RoundAnchor,
    DiamondAnchor
};

struct LineEnds {
    LineEnd start;
    LineEnd end;
    LineEnd dash;
    bool operator==(const LineEnds&) const = default;
};

LineEnds lineEndsOf(LineCapType cap);

// Dash and gap lengths in line widths, starting with a dash; empty for a continuous line
// (solid and compound patterns).
QList<qreal> dashLengthsOf(LinePatternType pattern);

// The bands of a compound line as (from, to) fractions of the width, measured from the left
// edge when looking along the line; one band 0..1 for the other patterns.
QList<std::pair<qreal, qreal>> compoundBandsOf(LinePatternType pattern);

} // namespace kalvora
