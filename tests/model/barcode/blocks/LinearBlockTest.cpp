// TYeniBarkod on a label: the block grows to its symbol, bad values show the error box.
#include "BlockRender.h"

#include "model/barcode/blocks/TYeniBarkod.h"

#include <gtest/gtest.h>

namespace kalvora::blocktest {
namespace {

// Block width in the document unit, and what it becomes after a paint.
struct FitCase {
    UnitType unit;
    double width;
    double expected;
    const char* source;
};

TEST(LinearBlockTest, PaintWidensTooNarrowBlocksOnly)
{
    const FitCase cases[] = {
        {UnitType::Millimeter, 10, 104 * 25.4 / 203, "10 mm EAN-13 at 203 dpi widens to 13.01 mm"},
        {UnitType::Millimeter, 40, 40, "wide enough: unchanged, never shrinks"},
        {UnitType::Inch, 0.3, 104 / 203.0, "inch document compares in inches"},
        {UnitType::Inch, 2, 2, "inch document wide enough: unchanged"},
    };
    for (const FitCase& c : cases) {
        const bool inch = c.unit == UnitType::Inch;
        TestLabel label(inch ? 2.5 : 60, inch ? 1.2 : 30, 203, c.unit);
        auto& block = label.add<TYeniBarkod>(0, 0, c.width, inch ? 1 : 20);
        block.Tipi = TBarkodtipi::tEAN13;
        label.render();
        EXPECT_NEAR(block.Width(), c.expected, 1e-4) << c.source;
    }
}

TEST(LinearBlockTest, BadValueShowsRedErrorBox)
{
    TestLabel label(50, 30, 300);
    auto& block = label.add<TYeniBarkod>(5, 5, 40, 20);
    block.Tipi = TBarkodtipi::tEAN13;
    block.EkranVeriText = QStringLiteral("12AB5");
    const QImage image = label.render();
    const QRect area = MmRect(5, 5, 40, 20, 300);
    EXPECT_GT(CountPixels(image, area, qRgb(255, 0, 0)), area.width() * area.height() / 50);
    EXPECT_EQ(Decode(image), "<none>");
}

} // namespace
} // namespace kalvora::blocktest
