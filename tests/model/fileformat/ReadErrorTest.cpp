// Malformed designs stop the reader with its message and line number; nothing crashes or hangs.

#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::fileformat;

namespace {

// A design whose Rect carries `rectLines` (line 5 is the first of them).
QByteArray designWithRect(const QByteArray& rectLines)
{
    return "object BlockDocument: BlockDocument\r\n"
           "  UnitType = Millimeter\r\n"
           "  object Root\r\n"
           "    object Rect\r\n"
           + rectLines
           + "    end\r\n"
             "  end\r\n"
             "end\r\n";
}

// Turns either outcome into one comparable string: the ReadError's message when loading throws, or
// "(no error)" when it returns. A design that is wrongly accepted then fails as a readable
// mismatch. Exceptions of any other type are not caught and fail the test on their own.
QString loadError(const QByteArray& text)
{
    // A fresh document for each call, so a case that stops half-way cannot leave state behind for
    // the next one.
    BlockDocument document;
    try {
        LoadFromTextStream(document, text);
    } catch (const ReadError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// `what` labels the case in the failure output. `message` is the whole expected text, line number
// included, so a wrong line fails just as a wrong wording does.
struct ErrorCase {
    const char* what;
    QByteArray text;
    const char* message;
};

} // namespace

TEST(ReadErrors, GiveTheReadersMessageWithItsLine)
{
    const ErrorCase cases[] = {
        {"unknown class", designWithRect("      object Gadget\r\n      end\r\n"), "Class Gadget not found on line 5"},
        {"unknown property", designWithRect("      Colr = 1\r\n"),
         "Error reading Rect.Colr: Property Colr does not exist on line 5"},
        {"unknown property of a sub-object", designWithRect("      Fill.Colr = 1\r\n"),
         "Error reading FillStyle.Colr: Property Colr does not exist on line 5"},
        {"wrong value kind", designWithRect("      Width = 'wide'\r\n"),
         "Error reading Rect.Width: Invalid property value on line 5"},
        {"number where a string belongs", designWithRect("      BlockName = 12\r\n"),
         "Error reading Rect.BlockName: Invalid property value on line 5"},
        {"number too large for the field", designWithRect("      Data = 99999999999\r\n"),
         "Error reading Rect.Data: Invalid property value on line 5"},
        {"enumeration member unknown", designWithRect("      Fill.Style = FillPlaid\r\n"),
         "Error reading FillStyle.Style: Invalid property value on line 5"},
        {"path through a plain value", designWithRect("      Width.Inner = 1\r\n"),
         "Error reading Rect.Width: Invalid property path on line 5"},
        {"bad point property",
         designWithRect("      Points = <\r\n        item\r\n          Q = 1\r\n        end>\r\n"),
         "Error reading Rect.Points: Error reading BlockPoint.Q: Property Q does not exist on line 7"},
        {"read-only property", "object BlockDocument: BlockDocument\r\n  Paper.YaziciSagBosluk = 1.5\r\nend\r\n",
         "Error reading PaperOptions.YaziciSagBosluk: Property is read-only on line 2"},
        {"broken string", designWithRect("      BlockName = 'open\r\n"), "Invalid string constant on line 5"},
        {"bad hex", "object BlockDocument: BlockDocument\r\n  X = {0G}\r\nend\r\n", "Invalid binary value on line 2"},
        {"odd hex", "object BlockDocument: BlockDocument\r\n  X = {ABC}\r\nend\r\n", "Invalid binary value on line 2"},
        {"missing =", designWithRect("      Width 5\r\n"), "'=' expected on line 5"},
        {"missing end", "object BlockDocument: BlockDocument\r\n  object Root\r\n", "Identifier expected on line 3"},
        {"value missing", designWithRect("      Width = \r\n    end\r\n"),
         "Error reading Rect.Width: Invalid property value on line 5"},
        {"no value at all", "object BlockDocument: BlockDocument\r\n  X = ", "Invalid property value on line 2"},
        {"string list never closes", "object BlockDocument: BlockDocument\r\n  Paper.SQL.Strings = (\r\n    'a'\r\n",
         "Invalid property value on line 4"},
        {"string continued by a number", designWithRect("      BlockName = 'a' + 5\r\n"), "String expected on line 5"},
        {"not an object", "thing BlockDocument\r\nend\r\n", "'object' expected on line 1"},
        {"duplicate names",
         designWithRect("      object A: Rect\r\n      end\r\n      object A: Rect\r\n      end\r\n"),
         "A component named A already exists on line 7"},
        {"item without end", designWithRect("      Points = <\r\n        item\r\n"), "'item' expected on line 8"},
    };
    // EXPECT_EQ records a failure and goes on, so every case runs and each mismatch is tagged with
    // its `what`.
    for (const ErrorCase& c : cases)
        EXPECT_EQ(loadError(c.text), QString::fromUtf8(c.message)) << c.what;
}

TEST(ReadErrors, HugeNestingStopsWithAnError)
{
    // 100000 object headers with no end: the reader must stop with its nesting error rather than
    // crash. Only the start of the message is checked, so the depth at which the limit fires can
    // change without breaking this test.
    QByteArray text = "object BlockDocument: BlockDocument\r\n";
    for (int i = 0; i < 100000; ++i)
        text += "object Block\r\n";
    EXPECT_TRUE(loadError(text).startsWith(QStringLiteral("Objects nested too deeply on line ")));
}

TEST(ReadErrors, ObjectNameTheTextCannotCarryIsRefused)
{
    // A binary stream's name with a NUL byte: the object text would cut it (a designfile_fuzz finding).
    BlockDocument document;
    // The explicit length, 4 + 14 + 4 + 2 = 24, keeps the embedded NUL bytes. A QByteArray built
    // from a char pointer alone would stop at the first of them.
    const QByteArray stream = QByteArray("TPF0\x0D"
                                         "BlockDocument\x03"
                                         "B\0l\0\0",
                                         4 + 14 + 4 + 2);
    try {
        LoadFromBinaryStream(document, stream);
        // FAIL() returns from the test, so reaching it means the stream was accepted.
        FAIL() << "no error";
    } catch (const ReadError& e) {
        // Compared whole: no "on line" suffix is expected for this binary stream error.
        EXPECT_EQ(e.message(), QStringLiteral("Identifier expected"));
    }
}

TEST(ReadErrors, BinaryStreamClaimsAreChecked)
{
    BlockDocument document;
    QByteArray stream = "TPF0";
    stream += "\x0D"
              "BlockDocument"
              "\x0D"
              "BlockDocument";
    stream += "\x02"
              "Al";
    stream += '\x0A';                            // binary value...
    // The stream ends right after this claim, so the reader has to notice there are too few bytes
    // rather than trust the claimed length.
    stream += QByteArray("\xFF\xFF\xFF\x7F", 4); // ...claiming 2 GB that are not there
    try {
        LoadFromBinaryStream(document, stream);
        FAIL() << "no error";
    } catch (const ReadError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Stream read error"));
    }
    try {
        // Object text handed to the binary reader is refused by its format check, with a message
        // that differs from a read past the end.
        LoadFromBinaryStream(document, "object BlockDocument");
        FAIL() << "no error";
    } catch (const ReadError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid stream format"));
    }
}

TEST(ReadErrors, MissingFileNamesThePath)
{
    BlockDocument document;
    try {
        // Only the prefix is checked: whatever reason text follows the quoted path and the space
        // may vary.
        LoadFromTextFile(document, QStringLiteral("/nonexistent/etiket.bed"));
        FAIL() << "no error";
    } catch (const ReadError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"/nonexistent/etiket.bed\". ")))
            << e.message().toStdString();
    }
}
