// Reading RTF into a document: characters by code page and Unicode, character and paragraph
// formats, and what the reader does with input that is not well-formed.

#include "BlockPictures.h"

#include "model/text/rtf/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using testing::ensureApplication;

// QTextCursor::charFormat gives the format of the character before the cursor, so the cursor goes
// one past `position` to read the format of the character at `position`, and position 0 is the
// first character. The const_cast only satisfies the cursor's constructor; the cursor reads and
// never edits.
QTextCharFormat formatAt(const QTextDocument& document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Each call reads into a fresh document, so no text or format carries over between cases.
// Paragraphs come back joined by '\n'.
QString plainText(const QByteArray& rtf)
{
    QTextDocument document;
    readRtf(rtf, document);
    return document.toPlainText();
}

TEST(RtfReader, CharactersByCodePageAndUnicode)
{
    ensureApplication();
    struct Case {
        const char* source;
        QByteArray rtf;
        QString text;
    } const cases[] = {
        {"\\'xx through the font's Turkish charset",
         "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\\f0 Yaz\\'fd \\'de\\'f0\\'fe}",
         QStringLiteral("Yazı Şğş")},
        {"\\'xx through \\ansicpg1254", "{\\rtf1\\ansi\\ansicpg1254 \\'dd\\'e7}", QStringLiteral("İç")},
        {"\\'xx in Windows-1252", "{\\rtf1\\ansi\\ansicpg1252 \\'80\\'e9}", QStringLiteral("€é")},
        {"the font's charset wins over \\ansicpg",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset162 Arial;}{\\f1\\fcharset0 Arial;}}\\f0\\'fe\\f1\\'fe}",
         QStringLiteral("şþ")},
        {"a symbol font's byte is its character",
         "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fcharset2 Wingdings;}}\\f0\\'fc\\'fd l}",
         QStringLiteral("\u00FC\u00FD l")},
        {"raw 8-bit text through the code page", "{\\rtf1\\ansi\\ansicpg1254 \xFE\xFD}", QStringLiteral("şı")},
        {"\\u with its ANSI stand-in skipped", "{\\rtf1\\uc1 a\\u305?b\\u-3913?}",
         QStringLiteral("aıb") + QChar(0xF0B7)},
        {"\\uc2 skips a \\'xx pair", "{\\rtf1\\uc2 \\u351\\'3f\\'3fx}", QStringLiteral("şx")},
        {"escaped braces and backslash", "{\\rtf1 \\{x\\}\\\\}", QStringLiteral("{x}\\")},
        {"\\bin data is not text", "{\\rtf1 a{\\*\\blipuid \\bin3 xyz}b\\bin2 }}c}", QStringLiteral("abc")},
        {"line breaks only from \\par", "{\\rtf1 a\r\nb\\u10?\\u8233?c\\par d}", QStringLiteral("abc\nd")},
        {"skipped destinations", "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\*\\unknown u}v}",
         QStringLiteral("v")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(plainText(c.rtf), c.text);
    }
}

// Positions 0 to 6 are the letters B, I, U, S, R, 2 and 3, each carrying the one format switched
// on just before it. \fs28 is in half-points, so 14 points. \li200 and \fi-100 are in twips, read
// as 200 / 20 = 10 and −100 / 20 = −5. The colour table's empty first entry is colour 0, so \cf1
// is the red one.
TEST(RtfReader, CharacterAndParagraphFormats)
{
    ensureApplication();
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "\\pard\\qc\\li200\\fi-100 \\f1\\fs28\\b B\\b0\\i I\\i0\\ul U\\ulnone\\strike S\\strike0"
        "\\cf1 R\\cf0\\super 2\\nosupersub\\sub 3\\par"
        "\\pard{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\qr x}";
    QTextDocument document;
    readRtf(rtf, document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("BIUSR23\nx"));
    const QTextCharFormat b = formatAt(document, 0);
    EXPECT_EQ(b.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    EXPECT_EQ(b.fontPointSize(), 14);
    EXPECT_EQ(b.fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(document, 1).fontItalic());
    EXPECT_TRUE(formatAt(document, 2).fontUnderline());
    EXPECT_TRUE(formatAt(document, 3).fontStrikeOut());
    EXPECT_EQ(formatAt(document, 4).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(document, 5).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(document, 6).verticalAlignment(), QTextCharFormat::AlignSubScript);
    const QTextBlock first = document.begin();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(first.blockFormat().leftMargin(), 10);
    EXPECT_EQ(first.blockFormat().textIndent(), -5);
    EXPECT_EQ(first.textList(), nullptr);
    const QTextBlock second = first.next();
    // The \pntext group only holds the displayed bullet and adds no text; the \*\pn group is what
    // makes this paragraph a list item.
    EXPECT_NE(second.textList(), nullptr);
    EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// Each case must still give the listed text. A bad \' pair is dropped while the letters after it
// stay as text. A \bin longer than the input consumes everything to the end. Oversized or negative
// numbers neither stop the text nor change it.
TEST(RtfReader, MalformedInputGivesABestEffortDocument)
{
    ensureApplication();
    // 100000 unclosed braces come before the text, and the reader must still reach the word past
    // the nesting it does not follow.
    QByteArray deep(100000, '{');
    deep += "deep";
    struct Case {
        const char* source;
        QByteArray rtf;
        QString text;
    } const cases[] = {
        {"empty input", "", QString()},
        {"plain text without RTF", "just text", QStringLiteral("just text")},
        {"unclosed groups", "{\\rtf1 {\\b a{\\i b", QStringLiteral("ab")},
        {"more closing than opening braces", "{\\rtf1 a}}}b", QStringLiteral("ab")},
        {"truncated control word and hex", "{\\rtf1 a\\'f", QStringLiteral("a")},
        {"bad hex digits", "{\\rtf1 a\\'zzb}", QStringLiteral("azzb")},
        {"one hex digit before a closing brace", "{\\rtf1 {\\*\\skipped \\'4}b}", QStringLiteral("b")},
        {"huge and negative parameters", "{\\rtf1\\fs-5\\fs99999999999\\li-99999999 a\\u-99999999999?b}",
         QStringLiteral("ab")},
        {"\\bin longer than the input", "{\\rtf1 a\\bin999999 bc}", QStringLiteral("a")},
        {"nesting deeper than the reader follows", deep, QStringLiteral("deep")},
        {"a bullet paragraph formatted twice", "{\\rtf1{\\*\\pn\\pnlvlblt}a}{\\*\\pn\\pnlvlblt}\\par b",
         QStringLiteral("a\nb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(plainText(c.rtf), c.text);
    }
}

} // namespace
} // namespace kalvora
