// Where each symbology puts its bars, texts and frame.
#include "encoders/linear/Code128.h"
#include "encoders/linear/Code39.h"
#include "encoders/linear/EanJan.h"
#include "encoders/linear/TwoOfFive.h"
#include "encoders/linear/Upc.h"
#include "encoders/linear/UpcAddOn.h"

#include <gtest/gtest.h>

namespace kalvora::encoders {
namespace {

LinearLayout LayOut(TAnaBarkod& encoder, const char* value, bool text)
{
    encoder.Kod = value;
    encoder.YaziGoster = text;
    encoder.XBoyut = 0.5;
    encoder.Yukseklik = 20;
    encoder.FontSize = 10;
    std::string pattern;
    EXPECT_TRUE(encoder.Encode(pattern));
    return encoder.Layout(pattern);
}

double Bottom(const LinearRect& r)
{
    return r.y + r.h;
}

TEST(Layout, EanThirteenGuardsRunFullHeightAndDigitsStopAboveText)
{
    TBarkodEAN13 encoder;
    for (bool text : {true, false}) {
        const LinearLayout layout = LayOut(encoder, "869005022052", text);
        const double t = encoder.TextHeight();
        EXPECT_EQ(layout.barMode, BarMode::Filled);
        // two bars in each guard, two per encoded digit
        ASSERT_EQ(layout.bars.size(), 2u + 2 + 2 + 12 * 2);
        int full = 0;
        for (const LinearRect& bar : layout.bars) {
            EXPECT_EQ(bar.y, 0);
            if (Bottom(bar) == 20)
                ++full;
            else
                EXPECT_DOUBLE_EQ(Bottom(bar), 20 - t) << "edge case: t taken off with text hidden";
        }
        EXPECT_EQ(full, 6); // start 2, centre 2, end 2
        EXPECT_EQ(layout.texts.size(), text ? 3u : 0u);
    }
    const LinearLayout layout = LayOut(encoder, "869005022052", true);
    const double x = 0.5, t = encoder.TextHeight();
    const std::tuple<const char*, double, double> groups[] = {
        {"8", x, 9 * x}, {"690050", 12 * x, 42 * x}, {"220521", 59 * x, 42 * x}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.texts[i].kind, LinearText::Kind::Cells);
        EXPECT_EQ(layout.texts[i].text, std::get<0>(groups[i]));
        EXPECT_DOUBLE_EQ(layout.texts[i].box.x, std::get<1>(groups[i]));
        EXPECT_DOUBLE_EQ(layout.texts[i].box.w, std::get<2>(groups[i]));
        EXPECT_DOUBLE_EQ(layout.texts[i].box.y, 20 - t);
        EXPECT_DOUBLE_EQ(layout.texts[i].box.h, t);
    }
}

TEST(Layout, EanEightShortBarsStopOnePointTwoTextHeightsUp)
{
    TBarkodEAN8 encoder;
    const LinearLayout layout = LayOut(encoder, "4032957", true);
    const double t = encoder.TextHeight();
    for (const LinearRect& bar : layout.bars)
        EXPECT_TRUE(Bottom(bar) == 20 || std::abs(Bottom(bar) - (20 - 1.2 * t)) < 1e-12);
    ASSERT_EQ(layout.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.texts[1].box.x, 36 * 0.5);
}

TEST(Layout, UpcDigitGroupsAndPathBars)
{
    TBarkodUPCA upca;
    const LinearLayout a = LayOut(upca, "04210000526", true);
    EXPECT_EQ(a.barMode, BarMode::Path);
    EXPECT_EQ(a.textMode, TextMode::Path);
    ASSERT_EQ(a.texts.size(), 4u);
    EXPECT_EQ(a.texts[3].text, "4");
    EXPECT_DOUBLE_EQ(a.texts[3].box.x, 104 * 0.5);
    TBarkodUPCE0 upce;
    const LinearLayout e = LayOut(upce, "042100005264", true);
    ASSERT_EQ(e.texts.size(), 3u);
    EXPECT_EQ(e.texts[1].text, "425261");
    EXPECT_DOUBLE_EQ(e.texts[2].box.x, 60 * 0.5);
}

TEST(Layout, CodeOneTwentyEightUsesFullHeightWithoutText)
{
    TBarkodCode128 encoder;
    const LinearLayout hidden = LayOut(encoder, "123456", false);
    for (const LinearRect& bar : hidden.bars)
        EXPECT_EQ(Bottom(bar), 20) << "edge case";
    const LinearLayout shown = LayOut(encoder, "123456", true);
    const double t = encoder.TextHeight();
    EXPECT_DOUBLE_EQ(Bottom(shown.bars[0]), 20 - (t + t / 15));
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts[0].kind, LinearText::Kind::Line);
    EXPECT_EQ(shown.textMode, TextMode::Direct);
    EXPECT_DOUBLE_EQ(shown.texts[0].box.w, 68 * 0.5);
}

TEST(Layout, AddOnTextStandsAboveTheBars)
{
    TbarkodUPC2Digit encoder;
    const LinearLayout layout = LayOut(encoder, "12", true);
    const double t = encoder.TextHeight();
    for (const LinearRect& bar : layout.bars) {
        EXPECT_DOUBLE_EQ(bar.y, t);
        EXPECT_DOUBLE_EQ(Bottom(bar), 20);
    }
    EXPECT_EQ(layout.texts[0].box.y, 0);
    EXPECT_EQ(LayOut(encoder, "12", false).bars[0].y, 0);
}

TEST(Layout, CodeThirtyNineWideElementsAreRatioTimesTheModule)
{
    TBarkodCode39 encoder;
    const LinearLayout layout = LayOut(encoder, "A", false);
    // '*' = 010010100: bars n, n, w, w, n
    EXPECT_DOUBLE_EQ(layout.bars[1].w, 0.5);
    EXPECT_DOUBLE_EQ(layout.bars[2].w, 1.5);
    EXPECT_DOUBLE_EQ(layout.bars[2].x, 0.5 + 1.5 + 0.5 + 0.5);
    EXPECT_DOUBLE_EQ(layout.symbolWidth, 47 * 0.5);
}

TEST(Layout, ItfFourteenBearerFrame)
{
    TBarkodITF14 encoder;
    const LinearLayout layout = LayOut(encoder, "1234567890123", true);
    const double t = encoder.TextHeight();
    ASSERT_TRUE(layout.bearer.has_value());
    EXPECT_DOUBLE_EQ(layout.bearerPenWidth, 1.0);
    // the vertical bearers lie outside the ten-module quiet zones (GS1 General Specifications)
    EXPECT_DOUBLE_EQ(layout.bearer->x + layout.bearerPenWidth / 2, 0);
    EXPECT_DOUBLE_EQ(layout.bearer->x + layout.bearer->w - layout.bearerPenWidth / 2, layout.symbolWidth);
    EXPECT_DOUBLE_EQ(layout.bearer->h, 20 - 0.5 - t);
    // the frame's lower stroke ends where the bars end
    EXPECT_DOUBLE_EQ(layout.bearer->h + layout.bearerPenWidth / 2, Bottom(layout.bars[0]));
    EXPECT_EQ(layout.texts[0].text, "12345678901231");
}

} // namespace
} // namespace kalvora::encoders
