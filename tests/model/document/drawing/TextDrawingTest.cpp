/*
 * Checks text blocks: the em size from the paper's unit, which source BlockValue shows, and where
 * TextPathBounds puts laid-out text. It also checks where painted ink lands, how stretched text
 * fills its box, and the spacing and placement of letters on a curve. TextFixture builds a text
 * block under a parent, pointing at a millimetre PaperOptions. Tests then change alignment, wrap
 * or stroke, and compare bounds in box units or ink in pixels.
 */
#include "BlockPictures.h"

#include "model/document/BlockValue.h"
#include "model/document/PaperOptions.h"
#include "model/document/TextBlock.h"
#include "model/text/TextOnPath.h"
#include "model/text/beziertext.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using testing::ensureApplication;
using testing::inkBounds;
using testing::inkCount;
using testing::paintBlock;

PaperOptions millimetres()
{
    PaperOptions paper;
    paper.unit = UnitType::Millimeter;
    return paper;
}

// A text block in a millimetre document, `w` x `h`, showing `text`.
struct TextFixture {
    // Declared before parent, so it is destroyed after it; the block holds a pointer to this paper
    // through setPaper.
    PaperOptions paper = millimetres();
    Block parent;
    TextBlock* text = nullptr;

    // `block` lets a test pass a subclass such as StretchTextBlock. Text and EkranVeriText get the
    // same value; the empty-text test shows that drawing follows Text.
    explicit TextFixture(double w, double h, const QString& value, std::unique_ptr<TextBlock> block = nullptr)
    {
        ensureApplication();
        if (!block)
            block = std::make_unique<TextBlock>();
        text = block.get();
        parent.AddBlock(std::move(block));
        text->SetBounds(0, 0, w, h, 0, false);
        text->setPaper(&paper);
        text->Text = value;
        text->EkranVeriText = value;
    }
};

// 10 points at 25.4 / 72 mm a point is 3.5278 mm.
TEST(TextEmSize, TenPointsInMillimetres)
{
    TextFixture f(10, 10, QStringLiteral("A"));
    EXPECT_NEAR(f.text->emSize(), 3.5278, 1e-4);
    f.text->setPaper(nullptr);
    EXPECT_EQ(f.text->emSize(), 1.0); // outside a document
}

// EkranVeri is checked before Script, and Script before DataVeri. A field name comes back with
// DATA. in front, and no flag set gives an empty string. With a null paper the expression is shown
// as written, not evaluated.
TEST(BlockValueDesign, LaterFlagsWin)
{
    struct Case {
        const char* source;
        bool ekran, script, data;
        const char* expected;
    } const cases[] = {
        {"fixed text wins", true, true, true, "fixed"},
        {"expression over field", false, true, true, "1+1"},
        {"field name with DATA.", false, false, true, "DATA.AD"},
        {"nothing chosen", false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        TextBlock block;
        block.EkranVeri = c.ekran;
        block.Script = c.script;
        block.DataVeri = c.data;
        block.EkranVeriText = QStringLiteral("fixed");
        block.ScriptText = QStringLiteral("1+1");
        block.DataVeriText = QStringLiteral("AD");
        EXPECT_EQ(BlockValue(block, nullptr), QString::fromUtf8(c.expected));
    }
}

// Only PrintMode 1 evaluates the expression, turning 2*3 into 6; PrintMode 0 shows its text.
TEST(BlockValueRun, ExpressionIsEvaluatedDuringARun)
{
    TextBlock block;
    block.EkranVeri = false;
    block.Script = true;
    block.ScriptText = QStringLiteral("2*3");
    PaperOptions paper;
    paper.PrintMode = 1;
    EXPECT_EQ(BlockValue(block, &paper), QStringLiteral("6"));
    paper.PrintMode = 0;
    EXPECT_EQ(BlockValue(block, &paper), QStringLiteral("2*3"));
}

TEST(TextPath, EmptyTextDrawsNothing)
{
    TextFixture f(20, 10, QString());
    f.text->EkranVeriText = QStringLiteral("shown only with Text");
    EXPECT_TRUE(f.text->TextPathBounds().isEmpty());
    EXPECT_EQ(inkCount(paintBlock(*f.text, 10, {20, 10})), 0);
}

// A 72-point em is 25.4 mm, so the H is about 25.4 × 0.70 ≈ 17.8 mm tall. It is centred exactly on
// x = 20 in the 40 mm box, but only roughly vertically.
TEST(TextPath, CapitalHeightFollowsTheEmSize)
{
    TextFixture f(40, 20, QStringLiteral("H"));
    f.text->FontSize = 72; // one inch em: a capital H is 0.688 em (Liberation Sans) to 0.716 (Arial)
    const QRectF b = f.text->TextPathBounds();
    EXPECT_NEAR(b.height(), 25.4 * 0.70, 0.5);
    EXPECT_NEAR(b.center().x(), 20, 0.5);
    EXPECT_NEAR(b.center().y(), 10, 3); // the line, not the glyph, is centred
}

// Unwrapped, the line is centred on x = 5 in the 10 mm box, so its two ends sum to 10 however long
// it is. Wrapped, it keeps within 0 to 10 and grows taller instead.
TEST(TextLayoutBox, WithoutWrapALongLineSpreadsBothWaysAndIsClipped)
{
    const QString longLine = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    TextFixture f(10, 10, longLine);
    f.text->WordWrap = false;
    const QRectF b = f.text->TextPathBounds();
    EXPECT_LT(b.left(), -10);
    EXPECT_NEAR(b.left() + b.right(), 10, 0.2); // centred on the box centre
    // Drawing is clipped to the box.
    QImage image = paintBlock(*f.text, 10, {10, 10});
    EXPECT_GT(inkCount(image), 0);
    f.text->WordWrap = true;
    const QRectF wrapped = f.text->TextPathBounds();
    EXPECT_GE(wrapped.left(), -0.1);
    EXPECT_LE(wrapped.right(), 10.1);
    EXPECT_GT(wrapped.height(), b.height() * 2); // broken into several lines
}

// Text drawn as text keeps inside its box whether it overflows (clipped) or lies well inside
// (drawn without a clip).
struct InkCase {
    const char* name;
    const char* text;
    bool wrap;
    TextAlignType align;
};

class TextInkInBox : public ::testing::TestWithParam<InkCase> {};

// The box is moved to (5, 5) and painted at 10 pixels per unit on a 20 × 16 area. It therefore
// covers pixels 50 to 150 across and 50 to 110 down, the rectangle the ink must lie in.
TEST_P(TextInkInBox, NoInkOutsideTheBox)
{
    const InkCase& c = GetParam();
    TextFixture f(10, 6, QString::fromUtf8(c.text));
    f.text->WordWrap = c.wrap;
    f.text->TextAlign = c.align;
    f.text->SetBounds(5, 5, 10, 6, 0, false);
    const QImage image = paintBlock(*f.text, 10, {20, 16});
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(50, 50, 100, 60).contains(ink))
        << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height();
}

// The last argument gives each instance its case's name in the test output.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextInkInBox,
    ::testing::Values(InkCase{"LongLineCentred", "MMMMMMMMMMMMMMMMMMMM", false, TextAlignType::TextAlignCenter},
                      InkCase{"LongLineFromTheLeft", "WWWWWWWWWWWWWW", false, TextAlignType::TextAlignNear},
                      InkCase{"WrappedLinesBelowTheBox", "ab cd ef gh ij kl mn op", true,
                              TextAlignType::TextAlignCenter},
                      InkCase{"ShortWordInside", "ab", false, TextAlignType::TextAlignCenter}),
    [](const ::testing::TestParamInfo<InkCase>& info) { return std::string(info.param.name); });

// Near puts the text at the left and top of the 30 × 30 box, far at the right and bottom.
TEST(TextLayoutBox, NearAndFarAlignments)
{
    TextFixture f(30, 30, QStringLiteral("ab"));
    f.text->TextAlign = TextAlignType::TextAlignNear;
    f.text->VerticalTextAlign = TextAlignType::TextAlignNear;
    QRectF b = f.text->TextPathBounds();
    EXPECT_LT(b.left(), 1);
    EXPECT_LT(b.top(), 2);
    f.text->TextAlign = TextAlignType::TextAlignFar;
    f.text->VerticalTextAlign = TextAlignType::TextAlignFar;
    b = f.text->TextPathBounds();
    EXPECT_GT(b.right(), 29);
    EXPECT_GT(b.bottom(), 27);
}

// At 8 pixels per unit, the 2-pixel tolerance is a quarter of a millimetre between text drawn
// directly and text drawn as an outline path.
TEST(TextDrawing, DirectTextAndGlyphPathCoverTheSameArea)
{
    TextFixture f(40, 15, QStringLiteral("Kalvora"));
    f.text->FontSize = 24;
    const QRect direct = inkBounds(paintBlock(*f.text, 8, {40, 15}));
    f.text->Stroke.Clear = false; // outline on: drawn as a path
    f.text->Stroke.Width = 0;
    const QRect path = inkBounds(paintBlock(*f.text, 8, {40, 15}));
    ASSERT_FALSE(direct.isEmpty());
    EXPECT_NEAR(direct.left(), path.left(), 2);
    EXPECT_NEAR(direct.right(), path.right(), 2);
    EXPECT_NEAR(direct.top(), path.top(), 2);
    EXPECT_NEAR(direct.bottom(), path.bottom(), 2);
}

// Both bounds are symmetric about the box centre (20, 5), so left + right is 40 and top + bottom
// is 10. With Orantili set, only the height is filled and the glyph stays inside the box's left
// half.
TEST(StretchText, FillsTheBox)
{
    TextFixture f(40, 10, QStringLiteral("I"), std::make_unique<StretchTextBlock>());
    const QRectF b = f.text->TextPathBounds();
    EXPECT_NEAR(b.left() + b.right(), 40, 0.01); // margins repeated on the far side
    EXPECT_NEAR(b.top() + b.bottom(), 10, 0.01);
    f.text->Orantili = true;
    const QRectF kept = f.text->TextPathBounds();
    // Proportional: fills the height only, the aspect of the glyph kept.
    EXPECT_NEAR(kept.top() + kept.bottom(), 10, 0.01);
    EXPECT_LT(kept.right(), 20);
    EXPECT_LT(kept.width() / kept.height(), b.width() / b.height()); // not widened to the box
}

// Automatic spacing spreads the free length over the gaps between letters: (100 − 40) / (4 − 1) =
// 20. One letter has no gap, hence 0. With HarfAralikOto off, the fixed HarfAralik is used as
// given.
TEST(TextOnPathSpacing, SpreadOrFixed)
{
    CurvedText settings;
    EXPECT_EQ(letterSpacing(settings, 100, 40, 1), 0.0); // a single letter
    EXPECT_EQ(letterSpacing(settings, 100, 40, 4), 20.0);
    settings.HarfAralikOto = false;
    settings.HarfAralik = 3.5f;
    EXPECT_EQ(letterSpacing(settings, 100, 40, 4), 3.5);
}

// For a 200 × 100 area the arch has 7 points, running from (1, 99) up to (100, 1) in the middle.
// The left letter's angle lies between 0 and 90, the middle one's is near 0, and the right one's
// is above 270. Ters starts the curve at the right, at (199, 99), and Tam gives 13 points.
TEST(TextOnPathPlacement, LettersFollowTheArchAndTersRunsBack)
{
    ensureApplication();
    beziertext arch;
    const QPolygonF curve = arch.curve({200, 100});
    ASSERT_EQ(curve.size(), 7);
    EXPECT_EQ(curve.first(), QPointF(1, 99));
    EXPECT_EQ(curve[3], QPointF(100, 1));
    const CurvedFont font = curvedFontOf(arch);
    const auto letters = placeLetters(arch, curve, QStringLiteral("ABC"), font);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_LT(letters[0].centre.x(), letters[2].centre.x());
    EXPECT_GT(letters[0].angle, 0); // climbing on the left
    EXPECT_LT(letters[0].angle, 90);
    EXPECT_NEAR(letters[1].angle, 0, 20); // level at the top
    EXPECT_GT(letters[2].angle, 270);     // falling on the right
    arch.Ters = true;
    const QPolygonF back = arch.curve({200, 100});
    EXPECT_EQ(back.first(), QPointF(199, 99));
    arch.Tam = true;
    EXPECT_EQ(arch.curve({200, 100}).size(), 13);
}

} // namespace
} // namespace kalvora
