/*
 * Builds the name tables that map each style enumeration's ordinals to the names used when the
 * document is stored, with one accessor per enumeration. Each accessor keeps its names in a
 * function-local constexpr array. On the first call it wraps them, together with the type's name,
 * in a function-local static EnumInfo, and every later call returns that same object. A name's
 * position in its array is the ordinal it stands for, so each array follows the order of its
 * enumeration in StyleTypes.h.
 */
#include "model/document/StyleTypes.h"

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& fillStyleTypeInfo()
{
    // The index equals the FillStyleType ordinal: FillSolid is 0 and FillNone, the last, is 5.
    static constexpr std::array names{"FillSolid"sv,        "FillPattern"sv, "FillLinearGradient"sv,
                                      "FillPathGradient"sv, "FillTexture"sv, "FillNone"sv};
    // C++ initializes this static once, even when first calls arrive concurrently, so the returned
    // reference stays valid for the program's lifetime.
    static const EnumInfo info{"FillStyleType", names};
    return info;
}

const EnumInfo& fillPatternTypeInfo()
{
    // The stored names carry a FillPattern prefix that the enumerators lack, and they spell
    // percentages the other way round. Index, not identifier text, ties a name to its member:
    // FillPatternType::Percent05 is ordinal 6 and takes the seventh name, FillPattern05Percent.
    static constexpr std::array names{"FillPatternHorizontal"sv,
                                      "FillPatternVertical"sv,
                                      "FillPatternForwardDiagonal"sv,
                                      "FillPatternBackwardDiagonal"sv,
                                      "FillPatternCross"sv,
                                      "FillPatternDiagonalCross"sv,
                                      "FillPattern05Percent"sv,
                                      "FillPattern10Percent"sv,
                                      "FillPattern20Percent"sv,
                                      "FillPattern25Percent"sv,
                                      "FillPattern30Percent"sv,
                                      "FillPattern40Percent"sv,
                                      "FillPattern50Percent"sv,
                                      "FillPattern60Percent"sv,
                                      "FillPattern70Percent"sv,
                                      "FillPattern75Percent"sv,
                                      "FillPattern80Percent"sv,
                                      "FillPattern90Percent"sv,
                                      "FillPatternLightDownwardDiagonal"sv,
                                      "FillPatternLightUpwardDiagonal"sv,
                                      "FillPatternDarkDownwardDiagonal"sv,
                                      "FillPatternDarkUpwardDiagonal"sv,
                                      "FillPatternWideDownwardDiagonal"sv,
                                      "FillPatternWideUpwardDiagonal"sv,
                                      "FillPatternLightVertical"sv,
                                      "FillPatternLightHorizontal"sv,
                                      "FillPatternNarrowVertical"sv,
                                      "FillPatternNarrowHorizontal"sv,
                                      "FillPatternDarkVertical"sv,
                                      "FillPatternDarkHorizontal"sv,
                                      "FillPatternDashedDownwardDiagonal"sv,
                                      "FillPatternDashedUpwardDiagonal"sv,
                                      "FillPatternDashedHorizontal"sv,
                                      "FillPatternDashedVertical"sv,
                                      "FillPatternSmallConfetti"sv,
                                      "FillPatternLargeConfetti"sv,
                                      "FillPatternZigZag"sv,
                                      "FillPatternWave"sv,
                                      "FillPatternDiagonalBrick"sv,
                                      "FillPatternHorizontalBrick"sv,
                                      "FillPatternWeave"sv,
                                      "FillPatternPlaid"sv,
                                      "FillPatternDivot"sv,
                                      "FillPatternDottedGrid"sv,
                                      "FillPatternDottedDiamond"sv,
                                      "FillPatternShingle"sv,
                                      "FillPatternTrellis"sv,
                                      "FillPatternSphere"sv,
                                      "FillPatternSmallGrid"sv,
                                      "FillPatternSmallCheckerBoard"sv,
                                      "FillPatternLargeCheckerBoard"sv,
                                      "FillPatternOutlinedDiamond"sv,
                                      "FillPatternSolidDiamond"sv};
    // Ties the table length to FillPatternCount, so adding or dropping a name without updating
    // that constant fails to compile. Two names swapped still compile, and that would remap those
    // ordinals.
    static_assert(names.size() == FillPatternCount);
    static const EnumInfo info{"FillPatternType", names};
    return info;
}

const EnumInfo& wrapModeInfo()
{
    // WrapModeTile is ordinal 0, and textureBrush treats it, like any value it does not list, as a
    // plain repeat.
    static constexpr std::array names{"WrapModeTile"sv, "WrapModeTileFlipX"sv, "WrapModeTileFlipY"sv,
                                      "WrapModeTileFlipXY"sv, "WrapModeClamp"sv};
    static const EnumInfo info{"WrapMode", names};
    return info;
}

const EnumInfo& lineCapTypeInfo()
{
    // There are twelve names for the twelve LineCapType members, in enumeration order and spelled
    // exactly as the enumerators are. These strings are the stored form, so changing a spelling
    // changes what gets written.
    static constexpr std::array names{"CapFlat"sv,         "CapRound"sv,    "CapSquare"sv,      "CapTriangle"sv,
                                      "CapArraow"sv,       "CapEndArrow"sv, "CapBeginSquare"sv, "CapBeginRound"sv,
                                      "CapBeginDiamond"sv, "CapBir"sv,      "CapIKI"sv,         "Capuc"sv};
    static const EnumInfo info{"LineCapType", names};
    return info;
}

const EnumInfo& linePatternTypeInfo()
{
    // Seven names match LinePatternType's seven ordinals, from LinePaternSolid at 0 to
    // LinePatternUclu at 6. Nothing here checks the count, so a member added to the enumeration
    // needs its name appended here as well.
    static constexpr std::array names{"LinePaternSolid"sv,   "LinePaternDash"sv,       "LinePaternDot"sv,
                                      "LinePaternDashDot"sv, "LinePaternDashDotDot"sv, "LinePatternIkili"sv,
                                      "LinePatternUclu"sv};
    static const EnumInfo info{"LinePatternType", names};
    return info;
}

} // namespace kalvora
