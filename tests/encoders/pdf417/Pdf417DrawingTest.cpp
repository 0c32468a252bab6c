/*
 * Checks how layoutPdf417 turns rows of '1'/'0' module strings into pixel rectangles for dark runs
 * inside a given width and height. Under the first option modules get whole pixels; without it
 * their edges spread over the width. It also checks the errors for an area narrower than the
 * modules.
 */
#include "encoders/pdf417/Pdf417Drawing.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pdf417;
using kalvora::encoders::pack::PackErrorCode;
using kalvora::encoders::pack::PixelRect;

// Three rows of four modules each; adjacent dark modules merge into one bar, so "1101" gives two
// bars.
const std::vector<std::string> kRows{"1101", "0110", "1001"};

TEST(Pdf417Drawing, SecurityGivesWholePixelModulesFromTheLeft)
{
    // 4 modules in 10 pixels: k = 2; 3 rows in 10 pixels: 3, 3, 4.
    const Pdf417Drawing d = layoutPdf417(kRows, 10, 10, {true, false});
    ASSERT_FALSE(d.error.failed());
    const std::vector<PixelRect> expected{{0, 0, 4, 3}, {6, 0, 8, 3}, {2, 3, 6, 6}, {0, 6, 2, 10}, {6, 6, 8, 10}};
    EXPECT_EQ(d.bars, expected);
}

TEST(Pdf417Drawing, WithoutSecurityModulesSpreadOverTheWidth)
{
    // 4 modules in 10 pixels: edges 0, 2, 5, 7, 10.
    const Pdf417Drawing d = layoutPdf417(kRows, 10, 3, {false, false});
    const std::vector<PixelRect> expected{{0, 0, 5, 1}, {7, 0, 10, 1}, {2, 1, 7, 2}, {0, 2, 2, 3}, {7, 2, 10, 3}};
    EXPECT_EQ(d.bars, expected);
}

TEST(Pdf417Drawing, ReportsAnAreaTooNarrow)
{
    EXPECT_EQ(layoutPdf417(kRows, 3, 10, {true, false}).error.code, PackErrorCode::erOutOfSecurityBox);
    EXPECT_EQ(layoutPdf417(kRows, 3, 10, {false, false}).error.code, PackErrorCode::erSmallPaintBox);
    // With the second option set, the same three-pixel width is accepted.
    EXPECT_FALSE(layoutPdf417(kRows, 3, 10, {false, true}).error.failed());
}

TEST(Pdf417Drawing, RowHeightsDifferByAtMostOnePixel)
{
    // Seven one-module rows in 100 pixels: 100 / 7 leaves heights of 14 or 15.
    const std::vector<std::string> rows(7, "1");
    const Pdf417Drawing d = layoutPdf417(rows, 5, 100, {true, false});
    ASSERT_EQ(d.bars.size(), 7u);
    EXPECT_EQ(d.bars.front().top, 0);
    EXPECT_EQ(d.bars.back().bottom, 100);
    for (size_t i = 0; i < d.bars.size(); ++i) {
        const int h = d.bars[i].bottom - d.bars[i].top;
        EXPECT_TRUE(h == 14 || h == 15) << h;
        if (i > 0) {
            EXPECT_EQ(d.bars[i].top, d.bars[i - 1].bottom);
        }
    }
}

} // namespace
