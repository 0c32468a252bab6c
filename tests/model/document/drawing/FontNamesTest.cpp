// The Windows font names that designs use resolve to fonts with the same advance widths, so that
// text keeps its width and its line breaks.

#include "BlockPictures.h"
#include "model/text/SymbolFont.h"
#include "model/text/TextLayout.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

constexpr int unitsPerEm = 2048;

QFont atUnitsPerEm(const char* family)
{
    testing::ensureApplication();
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(unitsPerEm); // one pixel per font unit
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TEST(FontNames, AdvanceWidthsOfTheNamedFonts)
{
    struct Case {
        const char* family;
        char16_t character;
        double advance; // font units of 2048 an em
        const char* source;
    } const cases[] = {
        {"Arial", u'H', 1479, "Arial's horizontal metrics"},
        {"Arial", u'i', 455, "Arial's horizontal metrics"},
        {"Arial", u'm', 1706, "Arial's horizontal metrics"},
        {"Arial", u'W', 1933, "Arial's horizontal metrics"},
        {"Arial", u' ', 569, "Arial's horizontal metrics"},
        {"Arial", u'\u015F', 1024, "Arial's horizontal metrics (ş as s)"},
        {"Arial", u'\u0131', 569, "Arial's horizontal metrics (dotless i)"},
        {"Courier New", u'i', 1229, "Courier New: every character 0.6 em"},
        {"Courier New", u'W', 1229, "Courier New: every character 0.6 em"},
        {"Times New Roman", u'H', 1479, "Times New Roman's horizontal metrics"},
        {"Times New Roman", u'i', 569, "Times New Roman's horizontal metrics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.family);
        const QFontMetricsF metrics(atUnitsPerEm(c.family));
        EXPECT_NEAR(metrics.horizontalAdvance(QChar(c.character)), c.advance, 0.5);
    }
}

TEST(FontNames, WindowsOnlyFamiliesHaveAFontOfTheirName)
{
    struct Case {
        const char* family;
        char32_t character; // one the font must draw
    } const cases[] = {
        {"Tahoma", U'\u015F'},
        {"Wingdings", U'l'},      // a filled circle
        {"Wingdings", U'\uF0FC'}, // a tick, as symbol fonts map it
        {"Symbol", U'a'},         // alpha
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const QFont font = atUnitsPerEm(c.family);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
        EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(c.character));
    }
}

// A new symbol block names the system's symbol font; its letters draw as URW Dingbats' symbols
// (the "H" it starts with is a black star), never as missing-glyph boxes.
TEST(FontNames, TheSymbolFontNameResolvesToASymbolFont)
{
    testing::ensureApplication();
    const QFont font = referenceFont(SymbolFontFamily, false, false, false, false);
    EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("D050000L"))) // "D050000L [urw]"
        << QFontInfo(font).family().toStdString();
    EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(U'H'));
    EXPECT_EQ(fontFamiliesFor(QStringLiteral("Arial")), QStringList{QStringLiteral("Arial")});
}

} // namespace
} // namespace kalvora
