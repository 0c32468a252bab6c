#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The symbols of Code 128 (ISO/IEC 15417): values 0 to 105 and the stop (106), each written as
// its six element widths in modules, bar first; the stop has seven (its termination bar).
namespace kalvora::encoders::code128 {

inline constexpr int CodeC = 99, CodeB = 100, CodeA = 101;
inline constexpr int StartA = 103, StartB = 104, StartC = 105, Stop = 106;

inline constexpr std::array<std::string_view, 107> Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

namespace detail {

struct ModuleTable {
    std::array<std::array<char, 13>, 107> text{};
    std::array<unsigned char, 107> length{};
};

// Every value's module string, expanded from the widths at compile time.
constexpr ModuleTable Expand()
{
    ModuleTable table;
    for (std::size_t v = 0; v < Widths.size(); ++v) {
        std::size_t n = 0;
        for (std::size_t e = 0; e < Widths[v].size(); ++e)
            for (int m = 0; m < Widths[v][e] - '0'; ++m)
                table.text[v][n++] = e % 2 == 0 ? '1' : '0';
        table.length[v] = static_cast<unsigned char>(n);
    }
    return table;
}

inline constexpr ModuleTable Table = Expand();

} // namespace detail

// The module string of a value ('1' dark): 11 modules, 13 for the stop.
inline std::string_view Modules(int value)
{
    const auto v = static_cast<std::size_t>(value);
    return {detail::Table.text[v].data(), detail::Table.length[v]};
}

// The value of a character in code set A (0x00-0x5F) and in code set B (0x20-0x7F).
inline int ValueInA(unsigned char c)
{
    return c < 0x20 ? c + 64 : c - 32;
}
inline int ValueInB(unsigned char c)
{
    return c - 32;
}

// (start value + sum of position x value) mod 103 over values[1..], values[0] the start.
template <class Values, class ValueOf> int CheckValue(const Values& values, ValueOf valueOf)
{
    if (values.empty())
        return 0;
    long long sum = valueOf(values[0]);
    int weight = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        weight = weight == 102 ? 0 : weight + 1; // i mod 103
        sum += static_cast<long long>(weight) * valueOf(values[i]);
        if (sum >= (1LL << 50))
            sum %= 103;
    }
    return static_cast<int>(sum % 103);
}

} // namespace kalvora::encoders::code128
