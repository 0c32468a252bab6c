/*
 * Supplies the name table of each point and block enumeration, so their values can be read and
 * written by name. Each function builds its EnumInfo once, as a function-local static that C++
 * initialises on first call, pairing the type's name with its member names. The names sit in the
 * same order as the enumerators are declared in PointTypes.h, so a name's position in its array is
 * that enumerator's ordinal.
 */
#include "model/document/PointTypes.h"

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& pointAlignInfo()
{
    // A name must stay at its enumerator's position; inserting or reordering on only one side
    // would pair values with the wrong names.
    static constexpr std::array names{"paScale"sv,   "paLeft"sv,       "paTop"sv,      "paRight"sv,       "paBottom"sv,
                                      "paLeftTop"sv, "paLeftBottom"sv, "paRightTop"sv, "paRightBottom"sv, "paNone"sv};
    static const EnumInfo info{"PointAlign", names};
    return info;
}

const EnumInfo& pointKindInfo()
{
    // Twenty-two names, one per PointKind enumerator; PointDrag.cpp's range checks on kinds depend
    // on this same order.
    static constexpr std::array names{"pkLeft"sv,
                                      "pkRight"sv,
                                      "pkTop"sv,
                                      "pkBottom"sv,
                                      "pkLeftTop"sv,
                                      "pkRightTop"sv,
                                      "pkLeftBottom"sv,
                                      "pkRightBottom"sv,
                                      "pkRotateLeftTop"sv,
                                      "pkRotateRightTop"sv,
                                      "pkRotateRightBottom"sv,
                                      "pkRotateLeftBottom"sv,
                                      "pkRotate"sv,
                                      "pkLeftRotate"sv,
                                      "pkTopRotate"sv,
                                      "pkRightRotate"sv,
                                      "pkBottomRotate"sv,
                                      "pkRotateCenter"sv,
                                      "pkFreePoint"sv,
                                      "pkSnapPoint"sv,
                                      "pkBlockSnapPoint"sv,
                                      "pkBlockPoint"sv};
    static const EnumInfo info{"PointKind", names};
    return info;
}

const EnumInfo& pointStyleInfo()
{
    // psConnect is the bit 1u << 0, and its name sits at index 0, matching the bit's position
    // rather than its numeric value.
    static constexpr std::array names{"psConnect"sv};
    static const EnumInfo info{"PointStyle", names};
    return info;
}

const EnumInfo& moveStyleInfo()
{
    // Same order as MoveStyle, which PointDrag.cpp switches on when it constrains a dragged point.
    static constexpr std::array names{"msFree"sv, "msVertical"sv, "msHorizontal"sv, "msEllipse"sv};
    static const EnumInfo info{"MoveStyle", names};
    return info;
}

const EnumInfo& blockAlignInfo()
{
    // BlockAlign has five members, and they are listed here in the order declared.
    static constexpr std::array names{"salScale"sv, "salLeft"sv, "salRight"sv, "salTop"sv, "salBottom"sv};
    static const EnumInfo info{"BlockAlign", names};
    return info;
}

} // namespace kalvora
