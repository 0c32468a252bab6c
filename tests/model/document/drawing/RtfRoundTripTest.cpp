// RTF that we write reads back to the same document, and writing that again gives the same RTF.

#include "BlockPictures.h"

#include "model/text/ZenginYazi.h"
#include "model/text/rtf/RtfReader.h"
#include "model/text/rtf/RtfWriter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

// The second write is compared with the first rather than with the input, so the input need not be
// in the writer's own form. What must hold is that after one read and write, a further read and
// write leaves the RTF unchanged byte for byte.
TEST(RtfRoundTrip, WrittenRtfReadsBackTheSame)
{
    testing::ensureApplication();
    struct Case {
        const char* source;
        QByteArray rtf;
    } const cases[] = {
        {"a new block's sample", ZenginYazi::sampleRtf()},
        {"every format the editor sets",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Tahoma;}}{\\colortbl ;\\red0\\green128\\blue255;}"
         "\\pard\\qc\\b\\fs36 Ba\\'fel\\'fdk\\b0\\par\\pard\\li400\\f1\\cf1\\i \\u8364? fiyat\\super 2\\par"
         "\\pard{\\*\\pn\\pnlvlblt}\\ul madde\\par\\pard{\\*\\pn\\pnlvlblt}\\strike iki\\par\\pard\\qj\\fi-200 "
         "son\\up4 2\\dn4 3\\up0 4}"},
        {"characters the writer must escape",
         "{\\rtf1{\\fonttbl{\\f0 Odd\\{Name\\} ;}}\\f0 a\\\\b\\{c\\}\\tab d\\line e\\u1488?\\u-10179?\\u-8704?}"},
        {"a symbol font and code page 1252",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset2 Wingdings;}}\\f0 l\\'fc\\'80}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        QTextDocument first;
        readRtf(c.rtf, first);
        const QByteArray written = writeRtf(first);
        QTextDocument second;
        readRtf(written, second);
        EXPECT_EQ(second.toPlainText(), first.toPlainText());
        EXPECT_EQ(writeRtf(second), written); // formats survive: the same RTF again
    }
}

// With no font chosen, each of these letters becomes one \'xx code-page byte, € becoming \'80. No
// byte of the output reaches 0x80.
TEST(RtfRoundTrip, TurkishLettersAreWrittenAsCodePageBytes)
{
    testing::ensureApplication();
    QTextDocument document;
    document.setPlainText(QStringLiteral("ÇçĞğİıÖöŞşÜü €"));
    const QByteArray rtf = writeRtf(document);
    EXPECT_TRUE(rtf.contains("\\'c7\\'e7\\'d0\\'f0\\'dd\\'fd\\'d6\\'f6\\'de\\'fe\\'dc\\'fc \\'80")) << rtf.constData();
    for (char byte : rtf)
        EXPECT_LT(uchar(byte), 0x80) << "RTF we write is 7-bit";
}

// Under a \fcharset2 font a character up to 0xFF is written as that byte. So ü and ý go out as
// \'fc and \'fd, not through code page 1254, while ı (305) does not fit in a byte.
TEST(RtfRoundTrip, SymbolFontsAreWrittenByteForCharacter)
{
    testing::ensureApplication();
    QTextDocument document;
    readRtf("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fcharset2 Wingdings;}}\\f0 l\\'fc\\'fd\\u305?}", document);
    const QByteArray rtf = writeRtf(document);
    EXPECT_TRUE(rtf.contains("\\fcharset2 Wingdings;")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("l\\'fc\\'fd\\u305?")) << rtf.constData(); // a character beyond a byte stays \\u
}

} // namespace
} // namespace kalvora
