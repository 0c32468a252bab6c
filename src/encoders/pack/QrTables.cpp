// QR Code symbol tables of ISO/IEC 18004: codeword counts and error-correction blocks per version and
// level (Tables 7 and 9), alignment pattern centres (Annex E), and the Micro QR Code versions.
#include "encoders/pack/QrTables.h"

#include <array>

namespace kalvora::encoders::pack {
namespace {

// One row per QR version, stored at index version - 1.
struct VersionRow {
    int totalCodewords;
    // Ordered like QrEccLevel (L, M, Q, H), since qrBlockLayout indexes by the enum's value.
    std::array<int, 4> dataCodewords; // L, M, Q, H
    std::array<int, 4> blocks;
    // Unused slots are 0. Version 1 has only zeros and so gets no alignment pattern.
    std::array<int, 7> alignment; // centres, 0 = none
};

constexpr std::array<VersionRow, 40> kVersions{{
    {26, {19, 16, 13, 9}, {1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}},
    {44, {34, 28, 22, 16}, {1, 1, 1, 1}, {6, 18, 0, 0, 0, 0, 0}},
    {70, {55, 44, 34, 26}, {1, 1, 2, 2}, {6, 22, 0, 0, 0, 0, 0}},
    {100, {80, 64, 48, 36}, {1, 2, 2, 4}, {6, 26, 0, 0, 0, 0, 0}},
    {134, {108, 86, 62, 46}, {1, 2, 4, 4}, {6, 30, 0, 0, 0, 0, 0}},
    {172, {136, 108, 76, 60}, {2, 4, 4, 4}, {6, 34, 0, 0, 0, 0, 0}},
    {196, {156, 124, 88, 66}, {2, 4, 6, 5}, {6, 22, 38, 0, 0, 0, 0}},
    {242, {194, 154, 110, 86}, {2, 4, 6, 6}, {6, 24, 42, 0, 0, 0, 0}},
    {292, {232, 182, 132, 100}, {2, 5, 8, 8}, {6, 26, 46, 0, 0, 0, 0}},
    {346, {274, 216, 154, 122}, {4, 5, 8, 8}, {6, 28, 50, 0, 0, 0, 0}},
    {404, {324, 254, 180, 140}, {4, 5, 8, 11}, {6, 30, 54, 0, 0, 0, 0}},
    {466, {370, 290, 206, 158}, {4, 8, 10, 11}, {6, 32, 58, 0, 0, 0, 0}},
    {532, {428, 334, 244, 180}, {4, 9, 12, 16}, {6, 34, 62, 0, 0, 0, 0}},
    {581, {461, 365, 261, 197}, {4, 9, 16, 16}, {6, 26, 46, 66, 0, 0, 0}},
    {655, {523, 415, 295, 223}, {6, 10, 12, 18}, {6, 26, 48, 70, 0, 0, 0}},
    {733, {589, 453, 325, 253}, {6, 10, 17, 16}, {6, 26, 50, 74, 0, 0, 0}},
    {815, {647, 507, 367, 283}, {6, 11, 16, 19}, {6, 30, 54, 78, 0, 0, 0}},
    {901, {721, 563, 397, 313}, {6, 13, 18, 21}, {6, 30, 56, 82, 0, 0, 0}},
    {991, {795, 627, 445, 341}, {7, 14, 21, 25}, {6, 30, 58, 86, 0, 0, 0}},
    {1085, {861, 669, 485, 385}, {8, 16, 20, 25}, {6, 34, 62, 90, 0, 0, 0}},
    {1156, {932, 714, 512, 406}, {8, 17, 23, 25}, {6, 28, 50, 72, 94, 0, 0}},
    {1258, {1006, 782, 568, 442}, {9, 17, 23, 34}, {6, 26, 50, 74, 98, 0, 0}},
    {1364, {1094, 860, 614, 464}, {9, 18, 25, 30}, {6, 30, 54, 78, 102, 0, 0}},
    {1474, {1174, 914, 664, 514}, {10, 20, 27, 32}, {6, 28, 54, 80, 106, 0, 0}},
    {1588, {1276, 1000, 718, 538}, {12, 21, 29, 35}, {6, 32, 58, 84, 110, 0, 0}},
    {1706, {1370, 1062, 754, 596}, {12, 23, 34, 37}, {6, 30, 58, 86, 114, 0, 0}},
    {1828, {1468, 1128, 808, 628}, {12, 25, 34, 40}, {6, 34, 62, 90, 118, 0, 0}},
    {1921, {1531, 1193, 871, 661}, {13, 26, 35, 42}, {6, 26, 50, 74, 98, 122, 0}},
    {2051, {1631, 1267, 911, 701}, {14, 28, 38, 45}, {6, 30, 54, 78, 102, 126, 0}},
    {2185, {1735, 1373, 985, 745}, {15, 29, 40, 48}, {6, 26, 52, 78, 104, 130, 0}},
    {2323, {1843, 1455, 1033, 793}, {16, 31, 43, 51}, {6, 30, 56, 82, 108, 134, 0}},
    {2465, {1955, 1541, 1115, 845}, {17, 33, 45, 54}, {6, 34, 60, 86, 112, 138, 0}},
    {2611, {2071, 1631, 1171, 901}, {18, 35, 48, 57}, {6, 30, 58, 86, 114, 142, 0}},
    {2761, {2191, 1725, 1231, 961}, {19, 37, 51, 60}, {6, 34, 62, 90, 118, 146, 0}},
    {2876, {2306, 1812, 1286, 986}, {19, 38, 53, 63}, {6, 30, 54, 78, 102, 126, 150}},
    {3034, {2434, 1914, 1354, 1054}, {20, 40, 56, 66}, {6, 24, 50, 76, 102, 128, 154}},
    {3196, {2566, 1992, 1426, 1096}, {21, 43, 59, 70}, {6, 28, 54, 80, 106, 132, 158}},
    {3362, {2702, 2102, 1502, 1142}, {22, 45, 62, 74}, {6, 32, 58, 84, 110, 136, 162}},
    {3532, {2812, 2216, 1582, 1222}, {24, 47, 65, 77}, {6, 26, 54, 82, 110, 138, 166}},
    {3706, {2956, 2334, 1666, 1276}, {25, 49, 68, 81}, {6, 30, 58, 86, 114, 142, 170}},
}};

// Micro QR M1-M4: data bits and error-correction codewords for L, M, Q (0 bits = level not available).
struct MicroRow {
    int totalCodewords;
    // Indexed by level L, M, Q; level H has no slot.
    std::array<int, 3> dataBits;
};

constexpr std::array<MicroRow, 4> kMicro{{
    {5, {20, 0, 0}},
    {10, {40, 32, 0}},
    {17, {84, 68, 0}},
    {24, {128, 112, 80}},
}};

} // namespace

// Every block has the same number of check codewords, so the total less the data is divided by the
// block count. Version 5 Q gives (134 - 62) / 4 = 18.
QrBlockLayout qrBlockLayout(int version, QrEccLevel level)
{
    // Nothing checks the range: the version must be 1-40, and the level one of the four
    // enumerators.
    const VersionRow& row = kVersions[static_cast<std::size_t>(version - 1)];
    const auto l = static_cast<std::size_t>(level);
    const int blocks = row.blocks[l];
    const int data = row.dataCodewords[l];
    return QrBlockLayout{row.totalCodewords, data, blocks, (row.totalCodewords - data) / blocks};
}

std::vector<int> qrAlignmentCentres(int version)
{
    std::vector<int> centres;
    // Trailing zeros are dropped: version 7 gives {6, 22, 38}.
    for (int c : kVersions[static_cast<std::size_t>(version - 1)].alignment)
        if (c != 0)
            centres.push_back(c);
    return centres;
}

int microQrDataBits(int version, QrEccLevel level)
{
    const auto l = static_cast<std::size_t>(level);
    // Level H, or any index past Q, gives 0, like a level the version lacks (M1 at level M).
    return l < 3 ? kMicro[static_cast<std::size_t>(version - 1)].dataBits[l] : 0;
}

int microQrTotalCodewords(int version)
{
    // The version must be 1-4; nothing checks it.
    return kMicro[static_cast<std::size_t>(version - 1)].totalCodewords;
}

} // namespace kalvora::encoders::pack
