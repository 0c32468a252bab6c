// The QR Code capacity table checked row by row against the data codewords and block counts as
// ISO/IEC 18004 Table 9 lists them (the table in common/ holds check codewords per block instead).
#include "encoders/common/QrCapacity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace kalvora::encoders;

// One version's row: total codewords, then, for each level, the data codewords and the number of
// Reed-Solomon blocks, as the source table gives them.
struct VersionRow {
    int version;
    int totalCodewords;
    std::array<int, 4> dataCodewords; // L, M, Q, H
    // Block count for each level, in the same L, M, Q, H order as dataCodewords.
    std::array<int, 4> blocks;
    const char* source;
};

class QrVersionCapacity : public testing::TestWithParam<VersionRow> {};

TEST_P(QrVersionCapacity, MatchesTheStandard)
{
    const VersionRow& row = GetParam();
    // The total depends only on the version, so it is checked once per row.
    EXPECT_EQ(qrTotalCodewords(row.version), row.totalCodewords) << row.source;
    for (int level = 0; level < 4; ++level) {
        // The loop index is cast straight to QrLevel, so the arrays' L, M, Q, H order must match
        // the enum's values 0 to 3.
        const QrBlockLayout layout = qrBlockLayout(row.version, QrLevel(level));
        EXPECT_EQ(layout.dataCodewords(), row.dataCodewords[level]) << "level " << level << ", " << row.source;
        EXPECT_EQ(layout.blocks(), row.blocks[level]) << "level " << level << ", " << row.source;
        // Everything that is not data is check codewords, with the same count in every block.
        // Version 1 L has 26 − 19 = 7 checks in one block; version 5 Q has (134 − 62) / 4 = 18 in
        // each of its 4 blocks.
        EXPECT_EQ(layout.dataCodewords() + layout.blocks() * layout.eccPerBlock, row.totalCodewords)
            << "level " << level;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Versions, QrVersionCapacity, testing::Values(
    VersionRow{1, 26, {19, 16, 13, 9}, {1, 1, 1, 1}, "ISO/IEC 18004 Table 9"},
    VersionRow{2, 44, {34, 28, 22, 16}, {1, 1, 1, 1}, "ISO/IEC 18004 Table 9"},
    VersionRow{3, 70, {55, 44, 34, 26}, {1, 1, 2, 2}, "ISO/IEC 18004 Table 9"},
    VersionRow{4, 100, {80, 64, 48, 36}, {1, 2, 2, 4}, "ISO/IEC 18004 Table 9"},
    VersionRow{5, 134, {108, 86, 62, 46}, {1, 2, 4, 4}, "ISO/IEC 18004 Table 9"},
    VersionRow{6, 172, {136, 108, 76, 60}, {2, 4, 4, 4}, "ISO/IEC 18004 Table 9"},
    VersionRow{7, 196, {156, 124, 88, 66}, {2, 4, 6, 5}, "ISO/IEC 18004 Table 9"},
    VersionRow{8, 242, {194, 154, 110, 86}, {2, 4, 6, 6}, "ISO/IEC 18004 Table 9"},
    VersionRow{9, 292, {232, 182, 132, 100}, {2, 5, 8, 8}, "ISO/IEC 18004 Table 9"},
    VersionRow{10, 346, {274, 216, 154, 122}, {4, 5, 8, 8}, "ISO/IEC 18004 Table 9"},
    VersionRow{11, 404, {324, 254, 180, 140}, {4, 5, 8, 11}, "ISO/IEC 18004 Table 9"},
    VersionRow{12, 466, {370, 290, 206, 158}, {4, 8, 10, 11}, "ISO/IEC 18004 Table 9"},
    VersionRow{13, 532, {428, 334, 244, 180}, {4, 9, 12, 16}, "ISO/IEC 18004 Table 9"},
    VersionRow{14, 581, {461, 365, 261, 197}, {4, 9, 16, 16}, "ISO/IEC 18004 Table 9"},
    VersionRow{15, 655, {523, 415, 295, 223}, {6, 10, 12, 18}, "ISO/IEC 18004 Table 9"},
    VersionRow{16, 733, {589, 453, 325, 253}, {6, 10, 17, 16}, "ISO/IEC 18004 Table 9"},
    VersionRow{17, 815, {647, 507, 367, 283}, {6, 11, 16, 19}, "ISO/IEC 18004 Table 9"},
    VersionRow{18, 901, {721, 563, 397, 313}, {6, 13, 18, 21}, "ISO/IEC 18004 Table 9"},
    VersionRow{19, 991, {795, 627, 445, 341}, {7, 14, 21, 25}, "ISO/IEC 18004 Table 9"},
    VersionRow{20, 1085, {861, 669, 485, 385}, {8, 16, 20, 25}, "ISO/IEC 18004 Table 9"},
    VersionRow{21, 1156, {932, 714, 512, 406}, {8, 17, 23, 25}, "ISO/IEC 18004 Table 9"},
    VersionRow{22, 1258, {1006, 782, 568, 442}, {9, 17, 23, 34}, "ISO/IEC 18004 Table 9"},
    VersionRow{23, 1364, {1094, 860, 614, 464}, {9, 18, 25, 30}, "ISO/IEC 18004 Table 9"},
    VersionRow{24, 1474, {1174, 914, 664, 514}, {10, 20, 27, 32}, "ISO/IEC 18004 Table 9"},
    VersionRow{25, 1588, {1276, 1000, 718, 538}, {12, 21, 29, 35}, "ISO/IEC 18004 Table 9"},
    VersionRow{26, 1706, {1370, 1062, 754, 596}, {12, 23, 34, 37}, "ISO/IEC 18004 Table 9"},
    VersionRow{27, 1828, {1468, 1128, 808, 628}, {12, 25, 34, 40}, "ISO/IEC 18004 Table 9"},
    VersionRow{28, 1921, {1531, 1193, 871, 661}, {13, 26, 35, 42}, "ISO/IEC 18004 Table 9"},
    VersionRow{29, 2051, {1631, 1267, 911, 701}, {14, 28, 38, 45}, "ISO/IEC 18004 Table 9"},
    VersionRow{30, 2185, {1735, 1373, 985, 745}, {15, 29, 40, 48}, "ISO/IEC 18004 Table 9"},
    VersionRow{31, 2323, {1843, 1455, 1033, 793}, {16, 31, 43, 51}, "ISO/IEC 18004 Table 9"},
    VersionRow{32, 2465, {1955, 1541, 1115, 845}, {17, 33, 45, 54}, "ISO/IEC 18004 Table 9"},
    VersionRow{33, 2611, {2071, 1631, 1171, 901}, {18, 35, 48, 57}, "ISO/IEC 18004 Table 9"},
    VersionRow{34, 2761, {2191, 1725, 1231, 961}, {19, 37, 51, 60}, "ISO/IEC 18004 Table 9"},
    VersionRow{35, 2876, {2306, 1812, 1286, 986}, {19, 38, 53, 63}, "ISO/IEC 18004 Table 9"},
    VersionRow{36, 3034, {2434, 1914, 1354, 1054}, {20, 40, 56, 66}, "ISO/IEC 18004 Table 9"},
    VersionRow{37, 3196, {2566, 1992, 1426, 1096}, {21, 43, 59, 70}, "ISO/IEC 18004 Table 9"},
    VersionRow{38, 3362, {2702, 2102, 1502, 1142}, {22, 45, 62, 74}, "ISO/IEC 18004 Table 9"},
    VersionRow{39, 3532, {2812, 2216, 1582, 1222}, {24, 47, 65, 77}, "ISO/IEC 18004 Table 9"},
    VersionRow{40, 3706, {2956, 2334, 1666, 1276}, {25, 49, 68, 81}, "ISO/IEC 18004 Table 9"}),
    [](const auto& info) { return "v" + std::to_string(info.param.version); });
// clang-format on

struct MicroRow {
    // One Micro QR version and level: its data capacity in bits and its check codewords, with the
    // table named on failure.
    const char* name;
    int version;
    QrLevel level;
    int dataBits;       // 0: no such level
    int checkCodewords; // error detection and correction codewords
    const char* source;
};

class MicroQrCapacity : public testing::TestWithParam<MicroRow> {};

// Capacity is given in bits because 20 and 84 are not multiples of 8, so M1 and M3 L end on a
// partial codeword.
TEST_P(MicroQrCapacity, MatchesTheStandard)
{
    const MicroRow& row = GetParam();
    EXPECT_EQ(microQrDataBits(row.version, row.level), row.dataBits) << row.source;
    // Levels a version lacks report 0 bits and skip the check count, since their checkCodewords is
    // 0 as well.
    if (row.dataBits > 0) {
        // Data bits round up to whole codewords. M1's 20 bits take 3, leaving 2 of 5. M3 L's 84
        // bits take 11, leaving 6 of 17. M4's 16, 14 and 10 data codewords leave 8, 10 and 14 of
        // 24.
        EXPECT_EQ(microQrTotalCodewords(row.version) - (row.dataBits + 7) / 8, row.checkCodewords) << row.source;
    }
}

// The rows include M1 M, M2 Q and M4 H, each of which must report 0 data bits.
INSTANTIATE_TEST_SUITE_P(Versions, MicroQrCapacity,
                         testing::Values(MicroRow{"M1", 1, QrLevel::L, 20, 2, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M1_M", 1, QrLevel::M, 0, 0, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M2_L", 2, QrLevel::L, 40, 5, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M2_M", 2, QrLevel::M, 32, 6, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M2_Q", 2, QrLevel::Q, 0, 0, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M3_L", 3, QrLevel::L, 84, 6, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M3_M", 3, QrLevel::M, 68, 8, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M4_L", 4, QrLevel::L, 128, 8, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M4_M", 4, QrLevel::M, 112, 10, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M4_Q", 4, QrLevel::Q, 80, 14, "ISO/IEC 18004 Table 9"},
                                         MicroRow{"M4_H", 4, QrLevel::H, 0, 0, "ISO/IEC 18004 Table 9"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
