// QR Code and Micro QR Code capacities: codewords per version and the error-correction blocks per
// level (ISO/IEC 18004 Tables 1, 7 and 9).
#include "encoders/common/QrCapacity.h"

#include <array>
#include <cstddef>

namespace kalvora::encoders {
namespace {

// A version's row of Table 9: all codewords, then check codewords per block and number of blocks
// by level L, M, Q, H. The data codewords are what the blocks leave.
struct VersionRow {
    int totalCodewords;
    std::array<int, 4> eccPerBlock;
    std::array<int, 4> blocks;
};

// clang-format off
constexpr std::array<VersionRow, kQrMaxVersion> kVersions{{
    {26, {7, 10, 13, 17}, {1, 1, 1, 1}}, // 1
    {44, {10, 16, 22, 28}, {1, 1, 1, 1}}, // 2
    {70, {15, 26, 18, 22}, {1, 1, 2, 2}}, // 3
    {100, {20, 18, 26, 16}, {1, 2, 2, 4}}, // 4
    {134, {26, 24, 18, 22}, {1, 2, 4, 4}}, // 5
    {172, {18, 16, 24, 28}, {2, 4, 4, 4}}, // 6
    {196, {20, 18, 18, 26}, {2, 4, 6, 5}}, // 7
    {242, {24, 22, 22, 26}, {2, 4, 6, 6}}, // 8
    {292, {30, 22, 20, 24}, {2, 5, 8, 8}}, // 9
    {346, {18, 26, 24, 28}, {4, 5, 8, 8}}, // 10
    {404, {20, 30, 28, 24}, {4, 5, 8, 11}}, // 11
    {466, {24, 22, 26, 28}, {4, 8, 10, 11}}, // 12
    {532, {26, 22, 24, 22}, {4, 9, 12, 16}}, // 13
    {581, {30, 24, 20, 24}, {4, 9, 16, 16}}, // 14
    {655, {22, 24, 30, 24}, {6, 10, 12, 18}}, // 15
    {733, {24, 28, 24, 30}, {6, 10, 17, 16}}, // 16
    {815, {28, 28, 28, 28}, {6, 11, 16, 19}}, // 17
    {901, {30, 26, 28, 28}, {6, 13, 18, 21}}, // 18
    {991, {28, 26, 26, 26}, {7, 14, 21, 25}}, // 19
    {1085, {28, 26, 30, 28}, {8, 16, 20, 25}}, // 20
    {1156, {28, 26, 28, 30}, {8, 17, 23, 25}}, // 21
    {1258, {28, 28, 30, 24}, {9, 17, 23, 34}}, // 22
    {1364, {30, 28, 30, 30}, {9, 18, 25, 30}}, // 23
    {1474, {30, 28, 30, 30}, {10, 20, 27, 32}}, // 24
    {1588, {26, 28, 30, 30}, {12, 21, 29, 35}}, // 25
    {1706, {28, 28, 28, 30}, {12, 23, 34, 37}}, // 26
    {1828, {30, 28, 30, 30}, {12, 25, 34, 40}}, // 27
    {1921, {30, 28, 30, 30}, {13, 26, 35, 42}}, // 28
    {2051, {30, 28, 30, 30}, {14, 28, 38, 45}}, // 29
    {2185, {30, 28, 30, 30}, {15, 29, 40, 48}}, // 30
    {2323, {30, 28, 30, 30}, {16, 31, 43, 51}}, // 31
    {2465, {30, 28, 30, 30}, {17, 33, 45, 54}}, // 32
    {2611, {30, 28, 30, 30}, {18, 35, 48, 57}}, // 33
    {2761, {30, 28, 30, 30}, {19, 37, 51, 60}}, // 34
    {2876, {30, 28, 30, 30}, {19, 38, 53, 63}}, // 35
    {3034, {30, 28, 30, 30}, {20, 40, 56, 66}}, // 36
    {3196, {30, 28, 30, 30}, {21, 43, 59, 70}}, // 37
    {3362, {30, 28, 30, 30}, {22, 45, 62, 74}}, // 38
    {3532, {30, 28, 30, 30}, {24, 47, 65, 77}}, // 39
    {3706, {30, 28, 30, 30}, {25, 49, 68, 81}}, // 40
}};
// clang-format on

// Micro QR M1-M4: all codewords and the data bits by level L, M, Q (0 = no such level).
struct MicroRow {
    int totalCodewords;
    std::array<int, 3> dataBits;
};

constexpr std::array<MicroRow, kMicroQrMaxVersion> kMicroVersions{{
    {5, {20, 0, 0}},
    {10, {40, 32, 0}},
    {17, {84, 68, 0}},
    {24, {128, 112, 80}},
}};

const VersionRow& versionRow(int version)
{
    return kVersions[static_cast<std::size_t>(version - 1)];
}

} // namespace

int qrTotalCodewords(int version)
{
    return versionRow(version).totalCodewords;
}

QrBlockLayout qrBlockLayout(int version, QrLevel level)
{
    const VersionRow& row = versionRow(version);
    const auto l = static_cast<std::size_t>(level);
    const int ecc = row.eccPerBlock[l];
    const int blocks = row.blocks[l];
    const int longBlocks = row.totalCodewords % blocks;
    return {ecc, blocks - longBlocks, row.totalCodewords / blocks - ecc, longBlocks};
}

int microQrDataBits(int version, QrLevel level)
{
    const auto l = static_cast<std::size_t>(level);
    return l < 3 ? kMicroVersions[static_cast<std::size_t>(version - 1)].dataBits[l] : 0;
}

int microQrTotalCodewords(int version)
{
    return kMicroVersions[static_cast<std::size_t>(version - 1)].totalCodewords;
}

} // namespace kalvora::encoders
