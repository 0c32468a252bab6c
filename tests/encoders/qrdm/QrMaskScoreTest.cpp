#include "encoders/common/QrInterleave.h"
#include "encoders/qr/QrMaskScore.h"
#include "encoders/qr/QrSegment.h"
#include "encoders/qrdm/QrMaskScoreSlow.h"
#include "encoders/qrdm/QrTestData.h"

#include <gtest/gtest.h>

#include <random>

using namespace kalvora::encoders;
using namespace kalvora::testing;

namespace {

QrMatrix symbolWithMask(const std::string& text, int version, QrLevel level, int mask)
{
    const QrMode mode = chooseQrMode(text);
    QrMatrix m = qrFunctionPatterns(version);
    qrPlaceCodewords(m, qrInterleave(qrDataCodewords(text, mode, version, level), version, level));
    qrApplyMask(m, mask);
    qrDrawFormat(m, level, mask);
    return m;
}

QrMatrix fromRows(const std::vector<std::string>& rows, const std::vector<std::string>& function)
{
    const int n = int(rows.size());
    QrMatrix m{BitMatrix(n, n), BitMatrix(n, n)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            m.modules.set(x, y, rows[y][x] == '1');
            m.function.set(x, y, function[y][x] == 'F');
        }
    return m;
}

} // namespace

std::vector<std::string> onlyCorner()
{
    return {"F......", ".......", ".......", ".......", ".......", ".......", "......."};
}

struct HandCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> function;
    long expected; // worked out by hand below
};

class QrMaskScoreByHand : public testing::TestWithParam<HandCase> {};

TEST_P(QrMaskScoreByHand, HandCheckedSmallMatrices)
{
    const HandCase& c = GetParam();
    const QrMatrix m = fromRows(c.rows, c.function);
    EXPECT_EQ(qrMaskScore(m), c.expected) << c.name;
    EXPECT_EQ(SlowMaskScore(m).total(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, QrMaskScoreByHand,
                         testing::Values(
                             // runs: 7 columns and 7 rows of 7 light = 14 x 5; blocks: from (0,0) B = 6 takes the
                             // whole 7 x 7 (3 x 6 x 6), B = 5..1 lie within it; + 10.
                             HandCase{"all_light",
                                      {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"},
                                      onlyCorner(),
                                      70 + 108 + 10},
                             // runs: columns 1 and 5 (5 each), rows 0-2 and 4-6 (5 each) = 40; row 3 is a finder-like
                             // pattern (40); blocks: B = 6..3 cross row 3 in column 0, B = 2 takes rows 0-2 x columns
                             // 0-6 (3 x 2 x 6), B = 1 lies within it; + 10.
                             HandCase{"finder_row",
                                      {"0000000", "0000000", "0000000", "1011101", "0000000", "0000000", "0000000"},
                                      onlyCorner(),
                                      40 + 40 + 36 + 10},
                             // runs: none reach 6; finder-like: none; blocks: (0,0) is dark, column 0 alternates so no
                             // rectangle from it; the bound is 0 afterwards and no other function module; + 10.
                             HandCase{"checkerboard",
                                      {"1010101", "0101010", "1010101", "0101010", "1010101", "0101010", "1010101"},
                                      onlyCorner(),
                                      10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fast penalty equals the step-by-step one on real symbols of many versions, every mask.
class QrMaskScoreOnSymbols : public testing::TestWithParam<int> {};

TEST_P(QrMaskScoreOnSymbols, EqualsTheDirectComputationOnSymbols)
{
    const int version = GetParam();
    for (int level = 0; level < 4; level += 3) {
        const std::string text =
            textInMode(QrMode::Byte, longestFitting(QrMode::Byte, version, QrLevel(level)) / 2, version);
        for (int mask = 0; mask < 8; ++mask) {
            const QrMatrix m = symbolWithMask(text, version, QrLevel(level), mask);
            ASSERT_EQ(qrMaskScore(m), SlowMaskScore(m).total()) << "version " << version << " mask " << mask;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, QrMaskScoreOnSymbols,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 20, 27, 33, 40),
                         [](const auto& info) { return "v" + std::to_string(info.param); });

// Random matrices with dense function maps reach the 1000-rectangle cap and every path of
// the carried bound.
TEST(QrMaskScore, EqualsTheDirectComputationOnRandomMatrices)
{
    std::mt19937 rng(4);
    bool capReached = false;
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 7 + (trial * 17) % 90;
        QrMatrix m{BitMatrix(n, n), BitMatrix(n, n)};
        const int darkPercent = 2 + (trial * 13) % 96, functionPercent = (trial * 7) % 50;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                m.modules.set(x, y, int(rng() % 100) < darkPercent);
                m.function.set(x, y, (x == 0 && y == 0) || int(rng() % 100) < functionPercent);
            }
        const SlowMaskScore slow(m);
        ASSERT_EQ(qrMaskScore(m), slow.total()) << "trial " << trial;
        capReached = capReached || slow.recordedCount() == 1000;
    }
    EXPECT_TRUE(capReached);
}
