// The pickers' entries and the values they stand for, one row per case.

#include "surface/pickers/PickerEntries.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::pickers;

namespace {

// One opacity entry: the picker index (-1 for none), the alpha byte it stands for, and the
// arithmetic printed on failure.
struct AlphaRow {
    const char* name;
    int entry;
    int byte;
    const char* source;
};

class AlphaEntries : public ::testing::TestWithParam<AlphaRow> {};

TEST_P(AlphaEntries, ByteOfEntryAndBack)
{
    const AlphaRow& row = GetParam();
    // Entry to byte is checked on every row, byte back to entry only for real entries, since the
    // none row's 255 maps back to entry 0.
    EXPECT_EQ(alphaOfEntry(row.entry), row.byte) << row.source;
    if (row.entry >= 0) {
        EXPECT_EQ(alphaEntryOf(std::uint8_t(row.byte)), row.entry) << row.source;
    }
}

// Entries step down ten per cent from 100 at entry 0 to 0 at entry 10; the byte is per cent × 255
// / 100 with halves to even, so 70 gives 178.5 and then 178, while 90 gives 229.5 and then 230.
INSTANTIATE_TEST_SUITE_P(Opacity, AlphaEntries,
                         ::testing::Values(AlphaRow{"p100", 0, 255, "100/100 x 255"},
                                           AlphaRow{"p90", 1, 230, "229.5 to even"}, AlphaRow{"p80", 2, 204, "204"},
                                           AlphaRow{"p70", 3, 178, "178.5 to even: 70 % writes 178"},
                                           AlphaRow{"p60", 4, 153, "153"}, AlphaRow{"p50", 5, 128, "127.5 to even"},
                                           AlphaRow{"p40", 6, 102, "102"}, AlphaRow{"p30", 7, 76, "76.5 to even"},
                                           AlphaRow{"p20", 8, 51, "51"}, AlphaRow{"p10", 9, 26, "25.5 to even"},
                                           AlphaRow{"p0", 10, 0, "0"},
                                           AlphaRow{"none", -1, 255, "no entry chosen reads 255"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlphaEntries, ByteOfNoEntryMatchesNothing)
{
    // 177 is one short of the 70 per cent byte, so only an exact byte finds an entry.
    EXPECT_FALSE(alphaEntryOf(177).has_value());
}

struct WidthRow {
    const char* name;
    double points;
    // Points are the width as shown; -1 is expected where no entry should match.
    int entry; // -1: no entry
};

class WidthEntries : public ::testing::TestWithParam<WidthRow> {};

TEST_P(WidthEntries, PointsShowTheirEntry)
{
    // value_or(-1) lets the no-entry rows compare against -1.
    EXPECT_EQ(widthEntryOfPoints(GetParam().points).value_or(-1), GetParam().entry);
}

// 0.3 lies between entries and matches none; 1.0004 rounded to two places is 1.00, entry 3; ten
// points is entry 12 and twelve points lies past every entry.
INSTANTIATE_TEST_SUITE_P(Widths, WidthEntries,
                         ::testing::Values(WidthRow{"quarter", 0.25, 0}, WidthRow{"pt0_3_matches_nothing", 0.3, -1},
                                           WidthRow{"rounded_to_two_places", 1.0004, 3},
                                           WidthRow{"two_and_a_half", 2.5, 8}, WidthRow{"ten", 10, 12},
                                           WidthRow{"twelve", 12, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WidthEntries, ChoiceConvertsPointsToTheUnit)
{
    StrokeStyle stroke;
    // Entry 11 is 6 pt; written in millimetres it becomes 6 × 25.4 / 72, about 2.1167; with the Pt
    // unit entry 12 stays 10.
    applyWidth(stroke, 11, UnitType::Millimeter); // 6 pt
    EXPECT_NEAR(stroke.Width, 6 * 25.4 / 72, 1e-5);
    applyWidth(stroke, 12, UnitType::Pt);
    EXPECT_DOUBLE_EQ(stroke.Width, 10);
}

struct FillRow {
    const char* name;
    int entry;
    FillStyleType style;
    FillPatternType pattern;
    double angle;
};

class FillEntries : public ::testing::TestWithParam<FillRow> {};

TEST_P(FillEntries, EntryGivesStylePatternAndAngle)
{
    const FillRow& row = GetParam();
    FillStyle fill;
    // Pattern and angle start off their reset values, so the test sees that entries not using them
    // put them back to Horizontal and 0.
    fill.Pattern = FillPatternType::Wave;
    fill.GradientAngle = 30;
    applyFillChoice(fill, fillChoiceOf(row.entry));
    EXPECT_EQ(fill.Style, row.style);
    EXPECT_EQ(fill.Pattern, row.pattern) << "unused values are reset";
    EXPECT_EQ(fill.GradientAngle, row.angle);
    // Entries are 0 none, 1 solid, 2 + pattern for each hatch, then gradients at 0, 90, 45 and 135
    // degrees; any gradient angle reads back as the first gradient entry, 55 here, every other
    // style as its own entry.
    const int shown = row.style == FillStyleType::FillLinearGradient ? 2 + FillPatternCount : row.entry;
    EXPECT_EQ(fillEntryOf(fill, -1), shown) << "gradients show the first gradient entry";
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillEntries,
    ::testing::Values(FillRow{"none", 0, FillStyleType::FillNone, FillPatternType::Horizontal, 0},
                      FillRow{"solid", 1, FillStyleType::FillSolid, FillPatternType::Horizontal, 0},
                      FillRow{"third_is_horizontal_hatch", 2, FillStyleType::FillPattern, FillPatternType::Horizontal,
                              0},
                      FillRow{"percent05", 8, FillStyleType::FillPattern, FillPatternType::Percent05, 0},
                      FillRow{"last_hatch", 54, FillStyleType::FillPattern, FillPatternType::SolidDiamond, 0},
                      FillRow{"gradient_0", 55, FillStyleType::FillLinearGradient, FillPatternType::Horizontal, 0},
                      FillRow{"gradient_90", 56, FillStyleType::FillLinearGradient, FillPatternType::Horizontal, 90},
                      FillRow{"gradient_45", 57, FillStyleType::FillLinearGradient, FillPatternType::Horizontal, 45},
                      FillRow{"gradient_135", 58, FillStyleType::FillLinearGradient, FillPatternType::Horizontal, 135}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillEntries, TextureAndPathGradientKeepTheShownEntry)
{
    FillStyle fill;
    fill.Pattern = FillPatternType::Percent50;
    for (FillStyleType style : {FillStyleType::FillTexture, FillStyleType::FillPathGradient}) {
        fill.Style = style;
        // Texture and path gradient have no entry of their own; the result equals the shown entry
        // passed in, which here is also the fill pattern's entry.
        EXPECT_EQ(fillEntryOf(fill, 2 + int(FillPatternType::Percent50)), 2 + int(FillPatternType::Percent50));
    }
}

TEST(AlphaChoice, KeepsTheColourAndSetsItsTopByte)
{
    FillStyle fill;
    // The alpha also lives in the colour's top byte: entry 3 (178, 0xB2) replaces only that byte,
    // 0xFF123456 becoming 0xB2123456, and alpha 0 on a stroke clears it.
    fill.Color = 0xFF123456;
    applyFillAlpha(fill, alphaOfEntry(3));
    EXPECT_EQ(fill.Alpha, 178);
    EXPECT_EQ(fill.Color, 0xB2123456u);
    StrokeStyle stroke;
    stroke.Color = 0x80ABCDEF;
    applyStrokeAlpha(stroke, 0);
    EXPECT_EQ(stroke.Alpha, 0);
    EXPECT_EQ(stroke.Color, 0x00ABCDEFu);
}

} // namespace
