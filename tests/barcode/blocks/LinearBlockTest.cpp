// TYeniBarkod on a label: the value decodes, the block grows to its symbol, bad values show
// the error box.
#include "BlockRender.h"

#include "barcode/blocks/TYeniBarkod.h"

#include <gtest/gtest.h>

namespace kalvora::blocktest {
namespace {

// value is the text given to the block and decoded is what ZXing must return; source only labels a
// failing expectation.
struct LinearCase {
    TBarkodtipi type;
    const char* value;
    const char* decoded;
    const char* source;
};

// Two rows cross the type and the length: an EAN-13 block given 8 digits and an EAN-8 block given
// 13 digits must still decode to the given digits.
const LinearCase linearCases[] = {
    {TBarkodtipi::tEAN13, "8690050220521", "8690050220521", "block sample"},
    {TBarkodtipi::tEAN13, "40329574", "40329574", "EAN-13 with 8 characters draws EAN-8"},
    {TBarkodtipi::tEAN8, "8690050220521", "8690050220521", "EAN-8 with 13 characters draws EAN-13"},
    {TBarkodtipi::tCODE128, "Barkod123", "Barkod123", "block sample"},
    {TBarkodtipi::tCODE128C, "40329574", "40329574", "block sample"},
    {TBarkodtipi::tCODE39, "40329574", "40329574", "block sample"},
    {TBarkodtipi::tCODE93, "40329574", "40329574", "block sample"},
    {TBarkodtipi::tUPCA, "042100005264", "042100005264", "block sample"},
    {TBarkodtipi::tJAN13, "4990050220526", "4990050220526", "block sample"},
};

TEST(LinearBlockTest, DrawnValueDecodesAtPrinterResolutions)
{
    // Each case runs at both resolutions with new paper and a new block, so no state carries over
    // from one case to the next.
    for (const int dpi : {300, 600})
        for (const LinearCase& c : linearCases) {
            PaperOptions paper;
            TYeniBarkod block;
            UsePaper(block, paper, dpi);
            block.Tipi = c.type;
            block.EkranVeriText = QString::fromLatin1(c.value);
            // A 60 x 20 mm block at (8, 5) on a 76 x 32 mm label leaves a blank margin of 7 or 8
            // mm on every side.
            Place(block, 8, 5, 60, 20, 0);
            const QImage image = RenderLabel(block, 76, 32, dpi);
            EXPECT_EQ(Decode(image), c.decoded) << c.source << " at " << dpi << " dpi";
        }
}

TEST(LinearBlockTest, RotatedBlockStillDecodes)
{
    PaperOptions paper;
    TYeniBarkod block;
    UsePaper(block, paper, 300);
    // No value is set, so the expected text is the block's own default content.
    Place(block, 40, 5, 50, 20, 90);
    EXPECT_EQ(Decode(RenderLabel(block, 50, 60, 300)), "8690050220521");
}

// Block width in the document unit, and what it becomes after a paint.
struct FitCase {
    UnitType unit;
    double width;
    double expected;
    const char* source;
};

TEST(LinearBlockTest, PaintWidensTooNarrowBlocksOnly)
{
    // Each expected width is 104 printer dots at 203 dpi, given in the document unit: 104 * 25.4 /
    // 203 is about 13.012 mm, and 104 / 203 is about 0.5123 in.
    const FitCase cases[] = {
        {UnitType::Millimeter, 10, 104 * 25.4 / 203, "10 mm EAN-13 at 203 dpi widens to 13.01 mm"},
        {UnitType::Millimeter, 40, 40, "wide enough: unchanged, never shrinks"},
        {UnitType::Inch, 0.3, 104 / 203.0, "inch document compares in inches"},
        {UnitType::Inch, 2, 2, "inch document wide enough: unchanged"},
    };
    for (const FitCase& c : cases) {
        PaperOptions paper;
        TYeniBarkod block;
        UsePaper(block, paper, 203);
        // Set after UsePaper so that it overrides the unit UsePaper chose; Place then takes the
        // width in this unit.
        paper.unit = c.unit;
        block.Tipi = TBarkodtipi::tEAN13;
        Place(block, 0, 0, c.width, c.unit == UnitType::Inch ? 1 : 20, 0);
        // The rendered image is discarded, because only the width the paint leaves on the block is
        // checked.
        RenderLabel(block, 60, 30, 203);
        EXPECT_NEAR(block.Width(), c.expected, 1e-4) << c.source;
    }
}

TEST(LinearBlockTest, BadValueShowsRedErrorBox)
{
    PaperOptions paper;
    TYeniBarkod block;
    UsePaper(block, paper, 300);
    block.Tipi = TBarkodtipi::tEAN13;
    // Letters cannot be encoded in EAN-13, so the block must draw its error box instead of a
    // symbol.
    block.EkranVeriText = QStringLiteral("12AB5");
    Place(block, 5, 5, 40, 20, 0);
    const QImage image = RenderLabel(block, 50, 30, 300);
    const double perMm = 300 / 25.4;
    const QRect area(int(5 * perMm), int(5 * perMm), int(40 * perMm), int(20 * perMm));
    // More than 1/50 of the block area must be red; at 300 dpi that is 472 x 236 = 111392 dots, so
    // more than 2227.
    EXPECT_GT(CountPixels(image, area, qRgb(255, 0, 0)), area.width() * area.height() / 50);
    EXPECT_EQ(Decode(image), "<none>");
}

} // namespace
} // namespace kalvora::blocktest
