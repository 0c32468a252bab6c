/*
 * Declares the fill, hatch, wrap, cap and line-pattern enumerations, each stored in one byte,
 * together with the accessors in StyleTypes.cpp that return their name tables. An enumeration's
 * ordinals and its name table must change together, because a name's position in the table is its
 * ordinal.
 */
#pragma once

// Enumerations of the fill and outline styles, in ordinal order.

#include "model/document/EnumInfo.h"

#include <cstdint>

namespace kalvora {

// TextBlock::Draw checks for FillNone and skips filling altogether when it finds it.
enum class FillStyleType : std::uint8_t {
    FillSolid,
    FillPattern,
    FillLinearGradient,
    FillPathGradient,
    FillTexture,
    FillNone
};

// The 53 hatch patterns, in the order of the classic hatch-style list.
enum class FillPatternType : std::uint8_t {
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross,
    Percent05,
    Percent10,
    Percent20,
    Percent25,
    Percent30,
    Percent40,
    Percent50,
    Percent60,
    Percent70,
    Percent75,
    Percent80,
    Percent90,
    LightDownwardDiagonal,
    LightUpwardDiagonal,
    DarkDownwardDiagonal,
    DarkUpwardDiagonal,
    WideDownwardDiagonal,
    WideUpwardDiagonal,
    LightVertical,
    LightHorizontal,
    NarrowVertical,
    NarrowHorizontal,
    DarkVertical,
    DarkHorizontal,
    DashedDownwardDiagonal,
    DashedUpwardDiagonal,
    DashedHorizontal,
    DashedVertical,
    SmallConfetti,
    LargeConfetti,
    ZigZag,
    Wave,
    DiagonalBrick,
    HorizontalBrick,
    Weave,
    Plaid,
    Divot,
    DottedGrid,
    DottedDiamond,
    Shingle,
    Trellis,
    Sphere,
    SmallGrid,
    SmallCheckerBoard,
    LargeCheckerBoard,
    OutlinedDiamond,
    SolidDiamond
};
// Must equal the number of FillPatternType members (SolidDiamond is ordinal 52). The static_assert
// in fillPatternTypeInfo compares this constant with the name table, not with the enumeration.
constexpr int FillPatternCount = 53;

enum class WrapMode : std::uint8_t {
    WrapModeTile,
    WrapModeTileFlipX,
    WrapModeTileFlipY,
    WrapModeTileFlipXY,
    WrapModeClamp
};

// StrokeStyle defaults to CapFlat, ordinal 0.
enum class LineCapType : std::uint8_t {
    CapFlat,
    CapRound,
    CapSquare,
    CapTriangle,
    CapArraow,
    CapEndArrow,
    CapBeginSquare,
    CapBeginRound,
    CapBeginDiamond,
    CapBir,
    CapIKI,
    Capuc
};

enum class LinePatternType : std::uint8_t {
    LinePaternSolid,
    LinePaternDash,
    LinePaternDot,
    LinePaternDashDot,
    LinePaternDashDotDot,
    LinePatternIkili,
    LinePatternUclu
};

// Each of these returns the same static object on every call.
const EnumInfo& fillStyleTypeInfo();
const EnumInfo& fillPatternTypeInfo();
const EnumInfo& wrapModeInfo();
const EnumInfo& lineCapTypeInfo();
const EnumInfo& linePatternTypeInfo();

} // namespace kalvora
