/*
 * Checks AddCounterBlock, the command behind "Sayaç Ekle", on a fresh BlockDocument. The
 * parameterised test runs once per unit and checks that the command adds exactly one block to the
 * empty root, at 1 mm from the top-left corner, with a 30 x 5 mm box converted into the document's
 * unit. The second test checks what the block carries: it is a YaziYaz counting with SAYAC(1,1),
 * its outline is fully transparent, and its caption, a separate TextBlock, holds left-aligned,
 * wrapped Arial 10 black text with the same expression. Each test calls ensureApplication before
 * it builds a document.
 */
#include "designer/mainwindow/CounterTool.h"

#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/text/YaziYaz.h"

#include "ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// The block of the insert toolbar's "Sayaç Ekle": every value below is one the command is
// defined to set (a 30 x 5 mm box at (1, 1) mm, Arial 10 black text, left-aligned and wrapped,
// counting with SAYAC(1,1), no visible outline); designs made with it carry them.

struct PlaceCase {
    // The expected left/top, width and height in the document's unit; `source` says how they were
    // derived and is printed when a check fails.
    const char* name;
    UnitType unit;
    double one, thirty, five;
    const char* source;
};

class CounterToolPlace : public ::testing::TestWithParam<PlaceCase> {};

// Worked numbers for the inch row: 1/25.4 ≈ 0.03937, 30/25.4 ≈ 1.18110 and 5/25.4 ≈ 0.19685, each
// compared within 1e-6.
TEST_P(CounterToolPlace, AtOneMillimetreInTheDocumentUnit)
{
    testing::ensureApplication();
    const PlaceCase& c = GetParam();
    BlockDocument document;
    document.setUnitType(c.unit);
    Block& counter = AddCounterBlock(document);
    // ASSERT rather than EXPECT, so that child(0) is never read from a root that got no block.
    ASSERT_EQ(document.root().childCount(), 1);
    EXPECT_EQ(document.root().child(0), &counter);
    EXPECT_NEAR(counter.Left(), c.one, 1e-6) << c.source;
    EXPECT_NEAR(counter.Top(), c.one, 1e-6) << c.source;
    EXPECT_NEAR(counter.Width(), c.thirty, 1e-6) << c.source;
    EXPECT_NEAR(counter.Height(), c.five, 1e-6) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Units, CounterToolPlace,
    ::testing::Values(PlaceCase{"Millimetre", UnitType::Millimeter, 1, 30, 5, "millimetres taken as they are"},
                      PlaceCase{"Inch", UnitType::Inch, 1 / 25.4, 30 / 25.4, 5 / 25.4, "inches: divided by 25.4"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(CounterTool, CountsWithItsExpression)
{
    testing::ensureApplication();
    BlockDocument document;
    document.setUnitType(UnitType::Millimeter);
    Block& counter = AddCounterBlock(document);
    // The counter must be the YaziYaz text block type itself, not just any Block.
    EXPECT_NE(dynamic_cast<YaziYaz*>(&counter), nullptr);
    EXPECT_EQ(counter.Angle(), 0);
    EXPECT_TRUE(counter.Script);
    EXPECT_FALSE(counter.EkranVeri);
    EXPECT_FALSE(counter.DataVeri);
    EXPECT_EQ(counter.ScriptText, QStringLiteral("SAYAC(1,1)"));
    // The top 8 bits of Color hold the alpha, so shifting by 24 leaves 0 exactly when the outline
    // is fully transparent, whatever its RGB part.
    EXPECT_EQ(counter.Stroke.Color >> 24, 0u) << "outline fully transparent";
    const TextBlock* text = counter.caption();
    ASSERT_NE(text, nullptr);
    // The caption must be an object of its own, not the counter block returned as its own caption.
    ASSERT_NE(static_cast<const Block*>(text), &counter);
    EXPECT_EQ(text->FontFamily, QStringLiteral("Arial"));
    EXPECT_EQ(text->FontSize, 10);
    EXPECT_EQ(text->FontStyle, 0u);
    EXPECT_EQ(text->TextAlign, TextAlignType::TextAlignNear);
    EXPECT_TRUE(text->WordWrap);
    // 0xFF000000 is alpha FF with zero red, green and blue, which is opaque black.
    EXPECT_EQ(text->Fill.Color, 0xFF000000u);
    EXPECT_EQ(text->Stroke.Color, 0xFF000000u);
    EXPECT_TRUE(text->Script);
    EXPECT_FALSE(text->EkranVeri);
    EXPECT_FALSE(text->DataVeri);
    // The script, screen and plain text of the caption all carry the same counting expression.
    for (const QString& s : {text->ScriptText, text->EkranVeriText, text->Text})
        EXPECT_EQ(s, QStringLiteral("SAYAC(1,1)"));
    EXPECT_TRUE(text->DataVeriText.isEmpty());
    EXPECT_TRUE(text->GFormat.isEmpty());
}

} // namespace
} // namespace kalvora::app
