/*
 * Maps line cap and pattern values to the parts of an outline: a fixed table of start, end and
 * dash ends for each cap, dash and gap lengths for each dashed pattern, and width bands for each
 * compound pattern.
 */
#include "model/document/StrokeParts.h"

#include <array>

namespace kalvora {

LineEnds lineEndsOf(LineCapType cap)
{
    using E = LineEnd;
    // In the order of LineCapType.
    static constexpr std::array<LineEnds, 12> table{{
        {E::Flat, E::Flat, E::Flat},                 // CapFlat
        {E::Round, E::Round, E::Round},              // CapRound
        {E::Square, E::Square, E::Flat},             // CapSquare
        {E::Triangle, E::Triangle, E::Triangle},     // CapTriangle
        {E::ArrowAnchor, E::ArrowAnchor, E::Flat},   // CapArraow
        {E::Flat, E::ArrowAnchor, E::Flat},          // CapEndArrow
        {E::SquareAnchor, E::Flat, E::Flat},         // CapBeginSquare
        {E::RoundAnchor, E::Flat, E::Flat},          // CapBeginRound
        {E::DiamondAnchor, E::Flat, E::Flat},        // CapBeginDiamond
        {E::SquareAnchor, E::ArrowAnchor, E::Flat},  // CapBir
        {E::RoundAnchor, E::ArrowAnchor, E::Flat},   // CapIKI
        {E::DiamondAnchor, E::ArrowAnchor, E::Flat}, // Capuc
    }};
    // A cap value past the table falls back to the first row, with flat ends everywhere.
    const auto index = std::size_t(cap);
    return index < table.size() ? table[index] : table[0];
}

QList<qreal> dashLengthsOf(LinePatternType pattern)
{
    switch (pattern) {
    // Lengths are in line widths; for example, a dash pattern at width 2 draws 6 and then leaves a
    // gap of 2.
    case LinePatternType::LinePaternDash: return {3, 1};
    case LinePatternType::LinePaternDot: return {1, 1};
    case LinePatternType::LinePaternDashDot: return {3, 1, 1, 1};
    case LinePatternType::LinePaternDashDotDot: return {3, 1, 1, 1, 1, 1};
    default: return {};
    }
}

QList<std::pair<qreal, qreal>> compoundBandsOf(LinePatternType pattern)
{
    switch (pattern) {
    // The bands leave gaps between them; for example, the first pattern at width 10 gives strips
    // of 6 and 2 with 2 empty between them.
    case LinePatternType::LinePatternIkili: return {{0.0, 0.6}, {0.8, 1.0}};
    case LinePatternType::LinePatternUclu: return {{0.0, 0.4}, {0.6, 0.7}, {0.9, 1.0}};
    // Every other pattern gets a single band across the whole width.
    default: return {{0.0, 1.0}};
    }
}

} // namespace kalvora
