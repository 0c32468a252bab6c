/*
 * Holds the Code 128 element widths and, built lazily, their module strings. Table() creates one
 * ModuleTable on its first call through a function-local static. The constructor expands every
 * width digit into that many '1' or '0' characters. Modules returns a string_view into that static
 * storage, so the view stays valid for the rest of the program.
 */
#include "barcode/encoders/linear/Code128Table.h"

namespace kalvora::encoders::code128 {

const std::array<std::string_view, 107> Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

namespace {

// Every value's module string, expanded once from the widths.
struct ModuleTable {
    // The rows are 13 characters wide, the stop's length, which is the longest; the other values
    // fill 11.
    std::array<std::array<char, 13>, 107> text{};
    std::array<unsigned char, 107> length{};
    ModuleTable()
    {
        // Even element positions are bars ('1') and odd positions are spaces ('0'). For example,
        // "212222" expands to 11, 0, 11, 00, 11, 00, giving "11011001100".
        for (std::size_t v = 0; v < Widths.size(); ++v) {
            std::size_t n = 0;
            for (std::size_t e = 0; e < Widths[v].size(); ++e)
                for (int m = 0; m < Widths[v][e] - '0'; ++m)
                    text[v][n++] = e % 2 == 0 ? '1' : '0';
            // n is at most 13, so it fits in an unsigned char.
            length[v] = static_cast<unsigned char>(n);
        }
    }
};

const ModuleTable& Table()
{
    // The static is initialised once, even with concurrent first calls, by the C++ rules for
    // function-local statics.
    static const ModuleTable table;
    return table;
}

} // namespace

std::string_view Modules(int value)
{
    const ModuleTable& table = Table();
    // There is no range check: value must be 0 to 106, or the arrays are read out of bounds.
    const auto v = static_cast<std::size_t>(value);
    return {table.text[v].data(), table.length[v]};
}

} // namespace kalvora::encoders::code128
