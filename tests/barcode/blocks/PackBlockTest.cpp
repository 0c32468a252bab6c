// The blocks laid out at printer resolution: Barkod1D through libzint, qrcode, Gs1Datamatrix and
// BarkodPDF417 through the pack encoders.
#include "BlockRender.h"

#include "barcode/blocks/Barkod1D.h"
#include "barcode/blocks/BarkodPDF417.h"
#include "barcode/blocks/Gs1Datamatrix.h"
#include "barcode/blocks/PackBlockPaint.h"
#include "barcode/blocks/qrcode.h"

#include <gtest/gtest.h>

namespace kalvora::blocktest {
namespace {

// Converts a millimetre rectangle to dots at dpi, truncating each value; at 300 dpi, 40 x 20 mm
// becomes 472 x 236.
QRect MmRect(double x, double y, double w, double h, int dpi)
{
    const double perMm = dpi / 25.4;
    return QRect(int(x * perMm), int(y * perMm), int(w * perMm), int(h * perMm));
}

// checkDigit sets the block's OtocheckDigit. decoded can differ from value, because a check digit
// may be added or GS1 parentheses dropped.
struct SymbologyCase {
    TpsBarcodeSymbology type;
    const char* value;
    bool checkDigit;
    const char* decoded;
    const char* source;
};

using S = TpsBarcodeSymbology;
// Worked differences: UPC-A "04210000526" gains the check digit 4, ITF "1234567890123" gains a
// trailing 1, and "(01)0869..." is read back without parentheses.
const SymbologyCase symbologyCases[] = {
    {S::bcEan13, "8690123412341", true, "8690123412341", "block sample"},
    {S::bcEan13, "40329574", true, "40329574", "EAN-13 with 8 characters draws EAN-8"},
    {S::bcEan8, "8690123412341", true, "8690123412341", "EAN-8 with 13 characters draws EAN-13"},
    {S::bcJAN13, "4990050220526", true, "4990050220526", "JAN prefix 49"},
    {S::bcUPCA, "04210000526", true, "042100005264", "check digit added (ISO/IEC 15420)"},
    {S::bcCode128, "Barkod123", true, "Barkod123", "Code 128"},
    {S::bcCode39Standard, "KALVORA-42", false, "KALVORA-42", "Code 39 without check digit"},
    {S::bcCode39Full, "Kalvora42", false, "Kalvora42", "Full ASCII Code 39"},
    {S::bcCode93Standard, "KALVORA42", true, "KALVORA42", "Code 93 (check characters stripped)"},
    {S::bcCodabar, "A40156B", true, "A40156B", "Codabar with start and stop"},
    {S::bc25Interleaved, "12345670", false, "12345670", "Interleaved 2 of 5"},
    {S::bcITF, "1234567890123", true, "12345678901231", "ITF-14 with check digit and bearer bars"},
    {S::bcUccEan128, "(01)08690123412341", true, "0108690123412341", "GS1-128 element string"},
    {S::bcPDF417, "Kalvora PDF417", true, "Kalvora PDF417", "PDF417 through libzint"},
    {S::bcDataMatrix, "Kalvora", true, "Kalvora", "Data Matrix through libzint"},
    {S::bcQRCode, "Kalvora", true, "Kalvora", "QR Code through libzint"},
    {S::bcAztec, "Kalvora", true, "Kalvora", "Aztec through libzint"},
};

// All 17 cases run at 300 and 600 dpi, each with a new block and new paper.
TEST(PackBlockTest, EverySymbologyZxingReadsDecodes)
{
    for (const int dpi : {300, 600})
        for (const SymbologyCase& c : symbologyCases) {
            PaperOptions paper;
            Barkod1D block;
            UsePaper(block, paper, dpi);
            block.Tip = c.type;
            block.OtocheckDigit = c.checkDigit;
            block.EkranVeriText = QString::fromLatin1(c.value);
            Place(block, 8, 5, 60, 22, 0);
            EXPECT_EQ(Decode(RenderLabel(block, 76, 32, dpi)), c.decoded) << c.source << " at " << dpi << " dpi";
        }
}

TEST(PackBlockTest, OptionsKeepTheSymbolReadable)
{
    // With every option off, the block is placed upright at (8, 5). With every option on, it is
    // turned 90 degrees at (40, 5). Both times the default content must decode.
    for (const bool on : {false, true}) {
        PaperOptions paper;
        Barkod1D block;
        UsePaper(block, paper, 300);
        block.Tip = S::bcCode128;
        block.GuvenliCizim = on;
        block.KorumaCizgisi = on;
        block.Saydam = on;
        block.YaziGoster = on;
        block.FontOtomatik = on;
        Place(block, on ? 40 : 8, 5, 50, 20, on ? 90 : 0);
        EXPECT_EQ(Decode(RenderLabel(block, 70, 60, 300)), "8690123412341") << "options " << on;
    }
}

// One value that the symbology cannot encode, and one symbology that is not drawn; both must end
// in the red box.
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
        PaperOptions paper;
        Barkod1D block;
        UsePaper(block, paper, 300);
        block.Tip = c.type;
        block.EkranVeriText = QString::fromLatin1(c.value);
        Place(block, 5, 5, 40, 20, 0);
        const QImage image = RenderLabel(block, 50, 30, 300);
        const QRect area = MmRect(5, 5, 40, 20, 300);
        // The red area must exceed 1/50 of the block, which is 2227 dots for 472 x 236 at 300 dpi.
        EXPECT_GT(CountPixels(image, area, qRgb(255, 0, 0)), area.width() * area.height() / 50) << c.source;
    }
}

TEST(PackBlockTest, BlockIsLaidOutOnPrinterDots)
{
    PaperOptions paper;
    qrcode block;
    UsePaper(block, paper, 203);
    Place(block, 0, 0, 40, 20, 0);
    // 40 mm at 203 dpi is 319.7 dots and 20 mm is 159.8 dots, so the expected 320 x 160 shows the
    // size is rounded to the nearest dot, not truncated.
    EXPECT_EQ(packDotSize(block), QSize(320, 160)) << "40 x 20 mm at 203 dpi";
}

TEST(PackBlockTest, PackQrIsASquareAtTheTopLeft)
{
    PaperOptions paper;
    qrcode block;
    UsePaper(block, paper, 203);
    Place(block, 5, 5, 40, 20, 0);
    const QImage image = RenderLabel(block, 50, 30, 203);
    EXPECT_EQ(Decode(image), "Kalvora");
    // The QR square of the 20 mm side runs from x = 5 to 25 mm. The strip from 25.3 to 44.3 mm,
    // with 0.3 mm left for rounding, must hold no black.
    EXPECT_EQ(CountPixels(image, MmRect(25.3, 5, 19, 20, 203), qRgb(0, 0, 0)), 0);
}

TEST(PackBlockTest, PackMatrixAndStackedBlocksDecode)
{
    for (const int dpi : {300, 600}) {
        PaperOptions paper;
        // Both blocks share one PaperOptions; UsePaper is called for each before it is placed.
        Gs1Datamatrix dm;
        UsePaper(dm, paper, dpi);
        Place(dm, 5, 5, 20, 20, 0);
        // Expected text is the Gs1Datamatrix constructor sample, read back without element-string
        // parentheses.
        EXPECT_EQ(Decode(RenderLabel(dm, 30, 30, dpi)), "0108680364066519") << "constructor sample";

        BarkodPDF417 pdf;
        UsePaper(pdf, paper, dpi);
        Place(pdf, 5, 5, 60, 20, 0);
        EXPECT_EQ(Decode(RenderLabel(pdf, 70, 30, dpi)), "Kalvora") << "constructor sample";
    }
}

TEST(PackBlockTest, BadQrMaskShowsTheRedBox)
{
    PaperOptions paper;
    qrcode block;
    UsePaper(block, paper, 300);
    // This mask value must make the block draw its red error box instead of a symbol.
    block.Mask = 8;
    Place(block, 5, 5, 20, 20, 0);
    const QImage image = RenderLabel(block, 30, 30, 300);
    const QRect area = MmRect(5, 5, 20, 20, 300);
    EXPECT_GT(CountPixels(image, area, qRgb(255, 0, 0)), area.width() * area.height() / 50);
}

TEST(PackBlockTest, PdfBlockShowsTheFieldNameWhileDesigning)
{
    PaperOptions paper;
    BarkodPDF417 block;
    UsePaper(block, paper, 300);
    block.DataVeri = true;
    block.EkranVeri = false;
    block.DataVeriText = QStringLiteral("SERINO");
    Place(block, 5, 5, 60, 20, 0);
    // With DataVeri on and EkranVeri off, the design view encodes the field name after "DATA.".
    EXPECT_EQ(Decode(RenderLabel(block, 70, 30, 300)), "DATA.SERINO");
}

} // namespace
} // namespace kalvora::blocktest
