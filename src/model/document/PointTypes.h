#pragma once

// Enumerations of block points and block alignment, in ordinal order.

#include "model/document/EnumInfo.h"

#include <cstdint>

namespace kalvora {

// How a point follows a resize of its block.
enum class PointAlign : std::uint8_t {
    paScale,
    paLeft,
    paTop,
    paRight,
    paBottom,
    paLeftTop,
    paLeftBottom,
    paRightTop,
    paRightBottom,
    paNone
};

enum class PointKind : std::uint8_t {
    pkLeft,
    pkRight,
    pkTop,
    pkBottom,
    pkLeftTop,
    pkRightTop,
    pkLeftBottom,
    pkRightBottom,
    pkRotateLeftTop,
    pkRotateRightTop,
    pkRotateRightBottom,
    pkRotateLeftBottom,
    pkRotate,
    pkLeftRotate,
    pkTopRotate,
    pkRightRotate,
    pkBottomRotate,
    pkRotateCenter,
    pkFreePoint,
    pkSnapPoint,
    pkBlockSnapPoint,
    pkBlockPoint
};

// Bits of a point's style set.
enum PointStyle : std::uint32_t { psConnect = 1u << 0 };

enum class MoveStyle : std::uint8_t { msFree, msVertical, msHorizontal, msEllipse };

// How a child follows a resize of its parent.
enum class BlockAlign : std::uint8_t { salScale, salLeft, salRight, salTop, salBottom };

const EnumInfo& pointAlignInfo();
const EnumInfo& pointKindInfo();
const EnumInfo& pointStyleInfo();
const EnumInfo& moveStyleInfo();
const EnumInfo& blockAlignInfo();

} // namespace kalvora
