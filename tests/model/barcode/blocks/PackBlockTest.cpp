// The blocks laid out at printer resolution: Barkod1D through libzint, qrcode, Gs1Datamatrix and
// BarkodPDF417 through the pack encoders.
#include "BlockRender.h"

#include "model/barcode/blocks/Barkod1D.h"
#include "model/barcode/blocks/BarkodPDF417.h"
#include "model/barcode/blocks/Gs1Datamatrix.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/barcode/blocks/qrcode.h"
#include "model/document/TextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvora::blocktest {
namespace {

using S = TpsBarcodeSymbology;

TEST(PackBlockTest, OptionsKeepTheSymbolReadable)
{
    // Every option is off in the first pass and on in the second; the value is the Barkod1D
    // constructor's, since none is set.
    for (const bool on : {false, true}) {
        TestLabel label(70, 35, 300);
        auto& block = label.add<Barkod1D>(8, 5, 50, 20);
        block.Tip = S::bcCode128;
        block.GuvenliCizim = on;
        block.KorumaCizgisi = on;
        block.Saydam = on;
        block.YaziGoster = on;
        block.FontOtomatik = on;
        EXPECT_EQ(Decode(label.render()), "8690123412341") << "options " << on;
    }
}

// The widest run of dark pixels along a row of an area.
int LongestDarkRun(const QImage& image, const QRect& area)
{
    int longest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            // Any light pixel restarts the run; the longest run is kept across all rows.
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(PackBlockTest, CaptionStyleReachesTheText)
{
    // The band from 21 to 25 mm covers the bottom of the 5 to 25 mm block, where the caption is
    // drawn.
    const QRect textArea = MmRect(8, 21, 50, 4, 300);
    auto render = [&](std::uint32_t style) {
        TestLabel label(70, 35, 300);
        auto& block = label.add<Barkod1D>(8, 5, 50, 20);
        // Kept off in both renders, so the two pictures differ only in the caption style.
        block.KorumaCizgisi = false;
        block.caption()->FontStyle = style;
        return label.render();
    };
    const QImage plain = render(0);
    // The style is a bit set, one bit for each TextFontStyle index.
    const QImage styled = render((1u << TextFontStyleBold) | (1u << TextFontStyleUnderline));
    // Integer arithmetic: styled must have more than 1.25 times as many black pixels as plain.
    EXPECT_GT(CountPixels(styled, textArea, qRgb(0, 0, 0)), CountPixels(plain, textArea, qRgb(0, 0, 0)) * 5 / 4)
        << "bold strokes are heavier";
    // An underline is one unbroken dark run across the text, far longer than any stroke of a
    // glyph.
    EXPECT_GT(LongestDarkRun(styled, textArea), 3 * LongestDarkRun(plain, textArea)) << "underlined";
}

TEST(PackBlockTest, UnencodableContentShowsTheRedBox)
{
    struct Case {
        TpsBarcodeSymbology type;
        const char* value;
        const char* source;
    } cases[] = {
        {S::bcEan13, "12AB5", "letters in EAN-13 (libzint refuses)"},
        {S::bc25Coop, "1234", "a symbology libzint does not draw"},
    };
    for (const Case& c : cases) {
        TestLabel label(50, 30, 300);
        auto& block = label.add<Barkod1D>(5, 5, 40, 20);
        block.Tip = c.type;
        block.EkranVeriText = QString::fromLatin1(c.value);
        const QImage image = label.render();
        const QRect area = MmRect(5, 5, 40, 20, 300);
        // More than one fiftieth of the block's pixels must be red.
        EXPECT_GT(CountPixels(image, area, qRgb(255, 0, 0)), area.width() * area.height() / 50) << c.source;
    }
}

TEST(PackBlockTest, BlockIsLaidOutOnPrinterDots)
{
    TestLabel label(50, 30, 203);
    auto& block = label.add<qrcode>(0, 0, 40, 20);
    // 40 mm at 203 dpi is about 319.7 dots and 20 mm about 159.8, so the sizes are rounded to 320
    // x 160, not truncated.
    EXPECT_EQ(packDotSize(block), QSize(320, 160)) << "40 x 20 mm at 203 dpi";
}

TEST(PackBlockTest, PackQrIsASquareAtTheTopLeft)
{
    TestLabel label(50, 30, 203);
    label.add<qrcode>(5, 5, 40, 20);
    const QImage image = label.render();
    EXPECT_EQ(Decode(image), "Kalvora");
    // The symbol must stay inside the 20 mm square at 5 to 25 mm; the strip to the right of it
    // must have no black pixels.
    EXPECT_EQ(CountPixels(image, MmRect(25.3, 5, 19, 20, 203), qRgb(0, 0, 0)), 0);
}

TEST(PackBlockTest, PackMatrixAndStackedBlocksDecode)
{
    for (const int dpi : {300, 600}) {
        TestLabel dmLabel(30, 30, dpi);
        dmLabel.add<Gs1Datamatrix>(5, 5, 20, 20);
        EXPECT_EQ(Decode(dmLabel.render()), "0108680364066519") << "constructor sample";

        TestLabel pdfLabel(70, 30, dpi);
        pdfLabel.add<BarkodPDF417>(5, 5, 60, 20);
        EXPECT_EQ(Decode(pdfLabel.render()), "Kalvora") << "constructor sample";
    }
}

TEST(PackBlockTest, BadQrMaskShowsTheRedBox)
{
    TestLabel label(30, 30, 300);
    auto& block = label.add<qrcode>(5, 5, 20, 20);
    // Mask 8 is outside the eight QR masks, 0 to 7.
    block.Mask = 8;
    const QImage image = label.render();
    const QRect area = MmRect(5, 5, 20, 20, 300);
    EXPECT_GT(CountPixels(image, area, qRgb(255, 0, 0)), area.width() * area.height() / 50);
}

TEST(PackBlockTest, PdfBlockShowsTheFieldNameWhileDesigning)
{
    TestLabel label(70, 30, 300);
    auto& block = label.add<BarkodPDF417>(5, 5, 60, 20);
    // With field data on and screen data off, the block encodes "DATA." followed by the field name
    // instead of a value.
    block.DataVeri = true;
    block.EkranVeri = false;
    block.DataVeriText = QStringLiteral("SERINO");
    EXPECT_EQ(Decode(label.render()), "DATA.SERINO");
}

} // namespace
} // namespace kalvora::blocktest
