// How each kind of value is written in the object text.

#include "model/fileformat/TextParser.h"
#include "model/fileformat/TextWriter.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvora::fileformat;
using kalvora::Value;

namespace {

// The lines of "object X: T" with one property `P = value`, without the header and "end".
QByteArray propertyText(const Value& value)
{
    // Writes a one-property node, then cuts off the "object T" head and the "end" tail by their
    // lengths. This relies on the writer emitting exactly those two lines around the property,
    // with no byte order mark.
    ObjectNode node;
    node.className = "T";
    node.properties.push_back({"P", value, 0});
    QByteArray text = writeObjectText(node);
    const QByteArray head = "object T\r\n";
    const QByteArray tail = "end\r\n";
    return text.mid(head.size(), text.size() - head.size() - tail.size());
}

Value parsedValue(const QByteArray& line)
{
    // Wraps the line in the smallest object text and returns the first property's value. at()
    // throws if the parser produced no property.
    const ObjectNode node = parseObjectText("object T\r\n" + line + "\r\nend\r\n");
    return node.properties.at(0).value;
}

// The bytes 0 to n-1 in order, so bytesOf(3) is 00 01 02.
QByteArray bytesOf(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(i));
    return b;
}

struct FormCase {
    const char* source; // where the expected text comes from
    Value value;
    QByteArray expected;
};

} // namespace

TEST(ValueForms, AreWrittenByTheRules)
{
    const QString s64(64, QLatin1Char('a'));
    const QString s65(65, QLatin1Char('a'));
    // Reals get 18 decimals, yet 1/3 keeps only sixteen 3s before the zeros, and 1.5e20 switches
    // to exponent form. Apostrophes, line breaks and non-ASCII letters leave the quotes as #codes.
    // 64 characters fit on one line, while 65 split into a ' +' continuation on lines indented
    // four spaces. Binary stays inline below 32 bytes and otherwise goes 32 bytes per line, so 65
    // bytes gives 32, 32 and a last byte 64, which is hex 40.
    const FormCase cases[] = {
        {"real 80", Value::makeReal(80), "  P = 80.000000000000000000\r\n"},
        {"real 0.1", Value::makeReal(0.1), "  P = 0.100000000000000000\r\n"},
        {"real 1/3", Value::makeReal(1.0 / 3.0), "  P = 0.333333333333333300\r\n"},
        {"real -2.5", Value::makeReal(-2.5), "  P = -2.500000000000000000\r\n"},
        {"real 0.5", Value::makeReal(0.5), "  P = 0.500000000000000000\r\n"},
        {"real 17 digits before the point", Value::makeReal(1.5e20), "  P = 1.5E20\r\n"},
        {"integer opaque white", Value::makeInteger(-1), "  P = -1\r\n"},
        {"integer opaque black", Value::makeInteger(-16777216), "  P = -16777216\r\n"},
        {"empty string", Value::makeString(QString()), "  P = ''\r\n"},
        {"apostrophe", Value::makeString(QStringLiteral("It's")), "  P = 'It'#39's'\r\n"},
        {"Turkish letter", Value::makeString(QStringLiteral("Etiket \u015F")), "  P = 'Etiket '#351\r\n"},
        {"CR LF pieces", Value::makeString(QStringLiteral("abc\r\ndef")), "  P = 'abc'#13#10'def'\r\n"},
        {"64 characters stay on the line", Value::makeString(s64), "  P = '" + s64.toLatin1() + "'\r\n"},
        {"65 characters split", Value::makeString(s65), "  P = \r\n    '" + s64.toLatin1() + "' +\r\n    'a'\r\n"},
        {"31 bytes on one line", Value::makeBinary(bytesOf(31)), "  P = {" + bytesOf(31).toHex().toUpper() + "}\r\n"},
        {"32 bytes on their own line", Value::makeBinary(bytesOf(32)),
         "  P = {\r\n    " + bytesOf(32).toHex().toUpper() + "}\r\n"},
        {"65 bytes on three lines", Value::makeBinary(bytesOf(65)),
         "  P = {\r\n    " + bytesOf(32).toHex().toUpper() + "\r\n    " + bytesOf(65).mid(32, 32).toHex().toUpper()
             + "\r\n    40}\r\n"},
    };
    // Each case is checked on its own, and `source` names the one that differs.
    for (const FormCase& c : cases)
        EXPECT_EQ(propertyText(c.value), c.expected) << c.source;
}

TEST(ValueForms, SplittingCountsCharacterCodesAndClosesQuotedRuns)
{
    // 60 letters, then four codes: the 64th character ends the first line.
    const QString text = QString(60, QLatin1Char('x')) + QStringLiteral("\u015F\u015F\u015F\u015Fyz");
    // 60 letters and four #351 codes make the 64 characters of the first line. The quoted run
    // closes before the codes, the " +" follows the last code, and "yz" starts a fresh quoted run.
    EXPECT_EQ(propertyText(Value::makeString(text)),
              "  P = \r\n    '" + QByteArray(60, 'x') + "'#351#351#351#351 +\r\n    'yz'\r\n");
}

TEST(ValueForms, ListsSetsAndCollections)
{
    Value list;
    list.kind = Value::Kind::List;
    list.items = {Value::makeString(QStringLiteral("select *")), Value::makeString(QStringLiteral("from T"))};
    // Each list item goes on its own indented line, and the closing parenthesis follows the last
    // item with no line break.
    EXPECT_EQ(propertyText(list), "  P = (\r\n    'select *'\r\n    'from T')\r\n");

    Value set;
    set.kind = Value::Kind::Set;
    // An empty set is written as []; members are separated by a comma and a space.
    EXPECT_EQ(propertyText(set), "  P = []\r\n");
    set.names = {"TextFontStyleBold", "TextFontStyleItalic"};
    EXPECT_EQ(propertyText(set), "  P = [TextFontStyleBold, TextFontStyleItalic]\r\n");

    Value collection;
    collection.kind = Value::Kind::Collection;
    EXPECT_EQ(propertyText(collection), "  P = <>\r\n");
    // resize() adds two default nodes. The second has no properties, yet it is still written as
    // its own item/end pair.
    collection.collection.resize(2);
    collection.collection[0].properties.push_back({"X", Value::makeReal(1), 0});
    EXPECT_EQ(propertyText(collection),
              "  P = <\r\n    item\r\n      X = 1.000000000000000000\r\n    end\r\n    item\r\n    end>\r\n");
}

TEST(ValueForms, ReaderAcceptsWhatTheWriterWritesAndMore)
{
    // The reader also takes forms the writer never produces: a doubled apostrophe, a '+'
    // continuation across lines, #$ hex character codes, the s, c and d suffixes choosing the
    // real's kind, $ hex integers, keywords in any case, and hex bytes with spaces and lower-case
    // digits.
    EXPECT_EQ(parsedValue("P = 'It''s'").text, QStringLiteral("It's"));
    EXPECT_EQ(parsedValue("P = 'ab' +\r\n 'cd'#33").text, QStringLiteral("abcd!"));
    EXPECT_EQ(parsedValue("P = #$15F").text, QStringLiteral("\u015F"));
    EXPECT_DOUBLE_EQ(double(parsedValue("P = 2.5E3").real), 2500.0);
    EXPECT_EQ(parsedValue("P = 1.5s").kind, Value::Kind::Single);
    EXPECT_EQ(parsedValue("P = 1.5c").kind, Value::Kind::Currency);
    EXPECT_EQ(parsedValue("P = 1.5d").kind, Value::Kind::Date);
    EXPECT_EQ(parsedValue("P = $FF").integer, 255);
    EXPECT_EQ(parsedValue("P = tRUE").kind, Value::Kind::True);
    EXPECT_EQ(parsedValue("P = NIL").kind, Value::Kind::Nil);
    EXPECT_EQ(parsedValue("P = {0a 1B}").bytes, QByteArray("\x0A\x1B", 2));
}

TEST(ValueForms, NonAsciiIdentifiersBringTheByteOrderMark)
{
    ObjectNode node;
    node.className = "T";
    // The literal is split because 'a' is a hex digit: "\x87ay" would be read as one longer
    // escape.
    node.properties.push_back({"P",
                               Value::makeIdent("\xC3\x87"
                                                "ay"),
                               0});
    const QByteArray text = writeObjectText(node);
    // A name with bytes above 0x7F makes the writer put the UTF-8 byte order mark before the text,
    // and the parser reads the same bytes back.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF"
                                "object T\r\n"));
    EXPECT_EQ(parseObjectText(text).properties.at(0).value.ident, QByteArray("\xC3\x87"
                                                                             "ay"));
}
