// A rich-text block draws its text at its true size in the box inset by the outline width.

#include "BlockPictures.h"

#include "model/text/ZenginYazi.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using testing::inkBounds;
using testing::paintBlock;

constexpr double pointInMm = 25.4 / 72;
// 480 x 192 screen pixels exactly, so that the page the text is laid out on is the box itself.
constexpr double boxWidth = 127, boxHeight = 50.8;
constexpr double perMm = 10;
constexpr const char* glyphRun = "HHHHHHHHHHHHHHHH";

QByteArray arialRtf(const char* paragraph, const char* text)
{
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard") + paragraph + "\\f0\\fs22 " + text + "}";
}

// The ink of `text` in Arial, in millimetres at 11 points (14.67 screen pixels: no whole number).
QRectF arialInk(const char* text)
{
    testing::ensureApplication();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(2048);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRectF r = QFontMetricsF(font).tightBoundingRect(QString::fromLatin1(text));
    const double scale = 11 * pointInMm / 2048;
    return {r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale};
}

// A rich-text block `w` x `h` mm under a parent, with no outline drawn.
struct RichFixture {
    Block parent;
    ZenginYazi* block = nullptr;

    RichFixture(double w, double h, const QByteArray& rtf, double stroke = 0)
    {
        auto owned = std::make_unique<ZenginYazi>();
        block = owned.get();
        parent.AddBlock(std::move(owned));
        block->SetBounds(0, 0, w, h, 0, false);
        block->Stroke.Clear = true;
        block->Stroke.Width = stroke;
        block->setRtf(rtf);
    }
};

QRectF inkInMm(ZenginYazi& block)
{
    const QRect ink = inkBounds(paintBlock(block, perMm, {boxWidth + 10, boxHeight + 10}));
    return {ink.left() / perMm, ink.top() / perMm, (ink.width()) / perMm, ink.height() / perMm};
}

TEST(RichTextDrawing, TextHasItsTrueSizeAndPlace)
{
    const QRectF glyphs = arialInk(glyphRun);
    struct Case {
        const char* source;
        const char* paragraph;
        double stroke;
        double left; // expected left edge of the ink in mm
    } const cases[] = {
        {"left aligned", "\\ql", 0, glyphs.left()},
        {"left aligned inside a 5 mm outline", "\\ql", 5, 5 + glyphs.left() * (boxWidth - 5) / boxWidth},
        {"centred", "\\qc", 0, (boxWidth - glyphs.width()) / 2},
        {"right aligned", "\\qr", 0, boxWidth - glyphs.width() - glyphs.left()},
        {"left indent of one inch", "\\li1440", 0, 25.4 + glyphs.left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        RichFixture f(boxWidth, boxHeight, arialRtf(c.paragraph, glyphRun), c.stroke);
        const QRectF ink = inkInMm(*f.block);
        const double shrink = (boxWidth - c.stroke) / boxWidth;
        EXPECT_NEAR(ink.width(), glyphs.width() * shrink, 0.25);
        EXPECT_NEAR(ink.height(), glyphs.height() * (boxHeight - c.stroke) / boxHeight, 0.25);
        EXPECT_NEAR(ink.left(), c.left, 0.3);
    }
}

TEST(RichTextDrawing, RaisedTextKeepsItsSize)
{
    // 36-point H; \\up8 and \\dn8 move it by four points (1.411 mm) without shrinking it.
    const auto inkOf = [](const char* run) {
        RichFixture f(boxWidth, boxHeight, QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs72 ") + run + "}");
        return inkInMm(*f.block);
    };
    const QRectF plain = inkOf("H");
    struct Case {
        const char* run;
        double shift; // mm, downwards
    } const cases[] = {{"{\\up8 H}", -4 * pointInMm}, {"{\\dn8 H}", 4 * pointInMm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const QRectF moved = inkOf(c.run);
        EXPECT_NEAR(moved.top() - plain.top(), c.shift, 0.15);
        EXPECT_NEAR(moved.height(), plain.height(), 0.15);
    }
}

TEST(RichTextDrawing, TextIsClippedToTheBox)
{
    RichFixture f(20, 10, arialRtf("", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    const QImage image = paintBlock(*f.block, perMm, {40, 40});
    const QRect ink = inkBounds(image);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 20 * perMm);
    EXPECT_LE(ink.bottom(), 10 * perMm);
}

TEST(RichTextDrawing, NewBlockDrawsItsSampleText)
{
    RichFixture f(30, 10, ZenginYazi::sampleRtf());
    const QImage image = paintBlock(*f.block, 10, {30, 10});
    EXPECT_GT(testing::inkCount(image), 0);
}

} // namespace
} // namespace kalvora
