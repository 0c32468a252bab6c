/*
 * Name tables for three barcode enums. Each table is built once, on first call, as a
 * function-local static and returned by reference. The names follow declaration order, so a name's
 * index equals its enumerator's value.
 */
#include "model/barcode/blocks/BarcodeTypes.h"

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& barkodtipiInfo()
{
    // There are 21 names, matching the 21 TBarkodtipi enumerators in declaration order; adding an
    // enumerator needs a name here in the same place.
    static constexpr std::array names{
        "tEAN13"sv,      "tEAN8"sv,         "tCODE128"sv,   "tCODE128A"sv,        "tCODE128B"sv,
        "tCODE128C"sv,   "tCODE39"sv,       "tCODE39EXT"sv, "tCODE93"sv,          "tCODE93EXT"sv,
        "tCODABAR"sv,    "tSTANDARD2OF5"sv, "tCODE11"sv,    "tINTERLEAVED2OF5"sv, "tUPC2Digits"sv,
        "tUPC5Digits"sv, "tUPCA"sv,         "tUPCE"sv,      "tITF14"sv,           "tJAN8"sv,
        "tJAN13"sv};
    static const EnumInfo info{"TBarkodtipi", names};
    return info;
}

const EnumInfo& karakterSetInfo()
{
    static constexpr std::array names{"cANSI"sv, "cASCII"sv, "cUTF8"sv, "cUNICODE"sv};
    static const EnumInfo info{"TKarakterSet", names};
    return info;
}

const EnumInfo& enumModeInfo()
{
    static constexpr std::array names{"mdAuto"sv, "mdAscii"sv, "mdC40"sv, "mdText"sv, "mdBase256"sv};
    static const EnumInfo info{"enumMode", names};
    return info;
}

} // namespace kalvora
