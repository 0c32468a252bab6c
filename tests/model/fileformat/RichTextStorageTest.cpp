// Rich text blocks keep their RTF byte for byte through the design file, text and binary.

#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/text/ZenginYazi.h"
#include "model/fileformat/DesignFile.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::fileformat;

namespace {

ZenginYazi& addRichText(BlockDocument& document, const QByteArray& rtf)
{
    auto block = std::make_unique<ZenginYazi>();
    ZenginYazi& added = *block;
    document.root().AddBlock(std::move(block));
    added.SetBounds(5, 5, 60, 20, 0, false);
    added.setRtf(rtf);
    added.SozcukKaydir = true;
    return added;
}

ZenginYazi& onlyRichText(BlockDocument& document)
{
    EXPECT_EQ(document.root().childCount(), 1);
    auto* block = dynamic_cast<ZenginYazi*>(document.root().child(0));
    EXPECT_NE(block, nullptr);
    return *block;
}

} // namespace

TEST(RichTextStorage, RtfSurvivesSaveAndReload)
{
    QByteArray raw8 = "{\\rtf1\\ansi raw bytes ";
    raw8.append("\xFE\xFD\xDE\x80\x01\x7F'#", 8); // high bytes, a control byte, apostrophe and hash
    raw8.append('}');
    struct Case {
        const char* source;
        QByteArray rtf;
    } const cases[] = {
        {"the sample a new block starts with", ZenginYazi::sampleRtf()},
        {"Turkish letters as \\'xx and \\u over several stored lines",
         "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}{\\f1\\fnil Courier New;}}\r\n"
         "{\\colortbl ;\\red192\\green0\\blue0;}\r\n"
         "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs28 \\'c7\\'fd\\'f0 \\'de\\'fe\\'dd\\'fd\\b0\\par\r\n"
         "\\pard\\li200\\cf1\\i\\f1 fiyat \\u8364? \\u351?\\u305?\\super 2\\nosupersub\\par\r\n}\r\n"},
        {"bytes that are no RTF text", raw8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        BlockDocument original;
        addRichText(original, c.rtf);
        const QByteArray text = SaveToTextStream(original);

        BlockDocument fromText;
        LoadFromTextStream(fromText, text);
        EXPECT_EQ(onlyRichText(fromText).rtf(), c.rtf);
        EXPECT_TRUE(onlyRichText(fromText).SozcukKaydir);
        EXPECT_EQ(SaveToTextStream(fromText), text);

        BlockDocument fromBinary;
        LoadFromBinaryStream(fromBinary, SaveToBinaryStream(original));
        EXPECT_EQ(onlyRichText(fromBinary).rtf(), c.rtf);
    }
}

TEST(RichTextStorage, TurkishDecodedCharactersGiveTheirBytesBack)
{
    // A writer that decoded the RTF bytes through Windows-1254 stored 0xFE as ş (#351) and 0xFD
    // as ı (#305): the stream read back must hold the bytes again, and saving keeps the file.
    BlockDocument document;
    addRichText(document, "{\\rtf1 x}");
    QByteArray text = SaveToTextStream(document);
    const QByteArray stored = "RichYazi = '{\\rtf1 x}'";
    ASSERT_TRUE(text.contains(stored));
    text.replace(stored, "RichYazi = '{\\rtf1 '#351#305'}'");
    BlockDocument read;
    LoadFromTextStream(read, text);
    EXPECT_EQ(onlyRichText(read).rtf(), QByteArray("{\\rtf1 \xFE\xFD}"));
    EXPECT_EQ(SaveToTextStream(read), text);
}
