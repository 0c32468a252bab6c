/*
 * Checks that AddCounterBlock puts exactly one counter block at the document root, sized in the
 * document's unit. Its SAYAC(1,1) expression must appear as the script and in each text of its
 * caption. A second test checks the status window's title, font, two-line status text, and its tag
 * going from 0 while shown to 1 once closed.
 */
#include "designer/printing/CounterTool.h"
#include "designer/printing/StatusWindow.h"

#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/text/YaziYaz.h"

#include "TestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// A unit with the expected left and top (one), width (thirty) and height (five) in that unit, plus
// the message shown on failure.
struct PlaceCase {
    UnitType unit;
    double one, thirty, five;
    const char* source;
};

TEST(CounterTool, PlacedAtOneMillimetreInTheDocumentUnit)
{
    const PlaceCase cases[] = {
        {UnitType::Millimeter, 1, 30, 5, "millimetres taken as they are"},
        {UnitType::Inch, 1 / 25.4, 30 / 25.4, 5 / 25.4, "inches: divided by 25.4"},
    };
    for (const PlaceCase& c : cases) {
        BlockDocument document;
        document.setUnitType(c.unit);
        Block& counter = AddCounterBlock(document);
        // The root must hold exactly one child, and it must be the block that was returned.
        ASSERT_EQ(document.root().childCount(), 1);
        EXPECT_EQ(document.root().child(0), &counter);
        EXPECT_NEAR(counter.Left(), c.one, 1e-6) << c.source;
        EXPECT_NEAR(counter.Top(), c.one, 1e-6) << c.source;
        EXPECT_NEAR(counter.Width(), c.thirty, 1e-6) << c.source;
        EXPECT_NEAR(counter.Height(), c.five, 1e-6) << c.source;
    }
}

TEST(CounterTool, CountsWithItsExpression)
{
    BlockDocument document;
    document.setUnitType(UnitType::Millimeter);
    Block& counter = AddCounterBlock(document);
    EXPECT_NE(dynamic_cast<YaziYaz*>(&counter), nullptr);
    EXPECT_EQ(counter.Angle(), 0);
    EXPECT_TRUE(counter.Script);
    EXPECT_FALSE(counter.EkranVeri);
    EXPECT_FALSE(counter.DataVeri);
    EXPECT_EQ(counter.ScriptText, QStringLiteral("SAYAC(1,1)"));
    // Alpha is the colour's top byte, so zero means the outline is invisible whatever its RGB.
    EXPECT_EQ(counter.Stroke.Color >> 24, 0u) << "outline fully transparent";
    const TextBlock* text = counter.caption();
    ASSERT_NE(text, nullptr);
    // The caption is a separate block from the counter itself.
    ASSERT_NE(static_cast<const Block*>(text), &counter);
    EXPECT_EQ(text->FontFamily, QStringLiteral("Arial"));
    EXPECT_EQ(text->FontSize, 10);
    EXPECT_EQ(text->FontStyle, 0u);
    EXPECT_EQ(text->TextAlign, TextAlignType::TextAlignNear);
    EXPECT_TRUE(text->WordWrap);
    // 0xFF000000 is opaque black: alpha FF and RGB all zero.
    EXPECT_EQ(text->Fill.Color, 0xFF000000u);
    EXPECT_EQ(text->Stroke.Color, 0xFF000000u);
    EXPECT_TRUE(text->Script);
    EXPECT_FALSE(text->EkranVeri);
    EXPECT_FALSE(text->DataVeri);
    // The script, screen text and plain text all hold the same expression, while the data text and
    // format stay empty.
    for (const QString& s : {text->ScriptText, text->EkranVeriText, text->Text})
        EXPECT_EQ(s, QStringLiteral("SAYAC(1,1)"));
    EXPECT_TRUE(text->DataVeriText.isEmpty());
    EXPECT_TRUE(text->GFormat.isEmpty());
}

TEST(StatusWindow, TagTurnsToOneWhenClosed)
{
    Tgosteronizleme status;
    EXPECT_EQ(status.windowTitle(), QStringLiteral("Durum"));
    EXPECT_EQ(status.label()->font().pixelSize(), 19);
    EXPECT_TRUE(status.label()->font().bold());
    status.showCentred();
    EXPECT_EQ(status.tag(), 0);
    // The status is set with \r between its lines and read back with \n, giving two lines.
    status.setStatus(QStringLiteral(" Etiket:          1\r Sayfa :          1"));
    EXPECT_EQ(status.status(), QStringLiteral(" Etiket:          1\n Sayfa :          1")) << "two lines";
    // The window must be at least as wide as the label wants, so the right-aligned counts are not
    // clipped.
    EXPECT_GE(status.width(), status.label()->sizeHint().width()) << "no digit cut off";
    status.close();
    // Closing the window is what sets the tag to 1.
    EXPECT_EQ(status.tag(), 1);
}

} // namespace
} // namespace kalvora::app
