// Module snapping and fitting to the block width.
#include "encoders/linear/Code128.h"
#include "encoders/linear/Code39.h"
#include "encoders/linear/EanJan.h"
#include "encoders/linear/LinearFactory.h"

#include <gtest/gtest.h>

namespace kalvora::encoders {
namespace {

struct FitCase {
    LinearSymbology symbology;
    const char* value;
    BirimTipi unit;
    double dpi;
    double width;
    double dots;     // expected XBoyut in dots
    double dotSize;  // expected size of one dot
    double minWidth; // expected size[0]
    const char* source;
};

TEST(Fit, ModuleIsTheLargestWholeNumberOfDotsThatFits)
{
    using S = LinearSymbology;
    const double mm203 = 25.4 / 203;
    const FitCase cases[] = {
        {S::EAN13, "869005022052", BirimTipi::Millimeter, 203, 30, 2, mm203, 104 * mm203,
         "edge case: 30 mm at 203 dpi gives 2 dots"},
        {S::EAN13, "869005022052", BirimTipi::Millimeter, 600, 30, 6, 25.4 / 600, 104 * 25.4 / 600,
         "edge case: 600 dpi gives 6 dots = 0.254 mm"},
        {S::EAN13, "869005022052", BirimTipi::Millimeter, 203, 10, 1, mm203, 104 * mm203,
         "edge case: narrower than N dots still one dot"},
        {S::EAN13, "86900502205A", BirimTipi::Millimeter, 203, 30, 2, mm203, 104 * mm203,
         "fixed N: an invalid value is not encoded by Fit"},
        {S::EAN8, "4032957", BirimTipi::Inch, 300, 1, 4, 1.0 / 300, 67.0 / 300, "inches"},
        {S::UPCE, "04252614", BirimTipi::Millimeter, 203, 30, 3, mm203, 67 * mm203, "UPC-E N = 67"},
        {S::CODE39, "A", BirimTipi::Millimeter, 203, 47 * 4 * mm203, 4, mm203, 47 * mm203,
         "Code 39: 47 modules, exactly 4 dots"},
        {S::CODE128, "123456", BirimTipi::Point, 300, 68 * 8 * 72.0 / 300, 8, 72.0 / 300, 68 * 72.0 / 300,
         "open point: points count 72 an inch; 68 modules"},
        {S::CODE128, "123456", BirimTipi::Pixel, 96, 680, 10, 1, 68, "open point: pixels 96 an inch"},
        {S::CODE128, "123456", BirimTipi::Millimeter, 0, 68 * 25.4 / 96 * 3, 3, 25.4 / 96, 68 * 25.4 / 96,
         "resolution 0 counts as 96 dpi"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.source);
        auto encoder = CreateLinearEncoder(c.symbology);
        encoder->Kod = c.value;
        encoder->Birim = c.unit;
        encoder->XDpi = c.dpi;
        std::array<float, 2> size = {-1, -1};
        encoder->Fit(size, c.width * (1 + 1e-12));
        EXPECT_DOUBLE_EQ(encoder->DotSize(), c.dotSize);
        EXPECT_NEAR(encoder->XBoyut / c.dotSize, c.dots, 1e-9);
        EXPECT_FLOAT_EQ(size[0], static_cast<float>(c.minWidth));
        EXPECT_FLOAT_EQ(size[1], static_cast<float>(encoder->TextHeight()));
    }
}

TEST(Fit, EanThirtyMillimetresAt203DpiIs26Point026Wide)
{
    TBarkodEAN13 encoder;
    encoder.XDpi = 203;
    std::array<float, 2> size{};
    encoder.Fit(size, 30);
    EXPECT_NEAR(encoder.XBoyut, 0.250246, 1e-6);
    EXPECT_NEAR(encoder.XBoyut * 104, 26.026, 1e-3);
}

TEST(Fit, FailedEncodeChangesNothing)
{
    TBarkodCode128 encoder;
    encoder.Kod = "";
    encoder.XBoyut = 0.77;
    std::array<float, 2> size = {5, 6};
    encoder.Fit(size, 30);
    EXPECT_EQ(encoder.XBoyut, 0.77);
    EXPECT_EQ(size[0], 5);
    EXPECT_EQ(size[1], 6);
    EXPECT_TRUE(encoder.HataVar);
}

TEST(Fit, SnappingRoundsHalfToEven)
{
    TBarkodCode128 encoder;
    encoder.Birim = BirimTipi::Inch;
    encoder.XDpi = 100;
    const std::pair<double, double> cases[] = {{0.025, 0.02}, {0.035, 0.04}, {0.0149, 0.01}, {0.001, 0}};
    for (const auto& [before, after] : cases) {
        encoder.XBoyut = before;
        encoder.SnapModule();
        EXPECT_NEAR(encoder.XBoyut, after, 1e-12) << before;
    }
}

TEST(Fit, HostileSizesGiveOneDot)
{
    TBarkodCode128 encoder;
    encoder.Kod = "12";
    for (double width :
         {0.0, -5.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        std::array<float, 2> size{};
        encoder.Fit(size, width);
        EXPECT_DOUBLE_EQ(encoder.XBoyut, encoder.DotSize()) << width;
    }
}

TEST(Fit, TextHeightIsThePointSizeInTheDrawingUnit)
{
    TBarkodEAN13 encoder;
    encoder.FontSize = 10;
    EXPECT_NEAR(encoder.TextHeight(), 10 * 25.4 / 72, 1e-5);
    encoder.Birim = BirimTipi::Inch;
    EXPECT_NEAR(encoder.TextHeight(), 10.0 / 72, 1e-6);
    EXPECT_EQ(encoder.TextHeight(), static_cast<double>(static_cast<float>(encoder.TextHeight())));
}

} // namespace
} // namespace kalvora::encoders
