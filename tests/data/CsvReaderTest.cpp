/*
 * Table-driven checks of readCsv: each case gives raw bytes, a separator and a header flag, and
 * compares the field names and rows that come back. Further tests cover UTF-16 input with the
 * unicode option and the cap on the number of columns.
 */
#include "data/CsvReader.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// fields are the expected column names and rows the expected cells; what labels a failing case.
struct CsvCase {
    QByteArray input;
    QChar separator;
    bool header;
    QStringList fields;
    QList<QStringList> rows;
    const char* what;
};

TEST(CsvReader, Cases)
{
    // In the padding case, the header gives A and B and the row "2,3,4" adds F3. The row "1" is
    // therefore padded with two empty strings, and the blank line gives no row. In "A,,A", the
    // empty name becomes F2 and the repeated A becomes A3.
    const CsvCase cases[] = {
        {"A,B\r\n1,2\r\n", u',', true, {"A", "B"}, {{"1", "2"}}, "CR LF lines"},
        {"A;B\n1;\"x;y\"\n", u';', true, {"A", "B"}, {{"1", "x;y"}}, "separator inside quotes"},
        {"A\n\"say \"\"hi\"\"\"\n", u',', true, {"A"}, {{"say \"hi\""}}, "doubled quotes"},
        {"A\n\"two\nlines\"\n", u',', true, {"A"}, {{"two\nlines"}}, "line break inside quotes"},
        {"1\t2\n3\t4", u'\t', false, {"F1", "F2"}, {{"1", "2"}, {"3", "4"}}, "no header: F1, F2"},
        {"A,B\n1\n\n2,3,4\n",
         u',',
         true,
         {"A", "B", "F3"},
         {{"1", QString(), QString()}, {"2", "3", "4"}},
         "short rows padded, long rows add fields, blank lines skipped"},
        {"A,,A\n1,2,3\n", u',', true, {"A", "F2", "A3"}, {{"1", "2", "3"}}, "empty and repeated names"},
        {"\xEF\xBB\xBF"
         "AD\n\xC3\x87"
         "ak\xC4\xB1r\n",
         u',',
         true,
         {"AD"},
         {{QStringLiteral("Çakır")}},
         "UTF-8 with BOM"},
        {"AD\n\xDE"
         "en\n",
         u',',
         true,
         {"AD"},
         {{QStringLiteral("Þen")}},
         "not UTF-8: one character per byte"},
        {"A\n\"open", u',', true, {"A"}, {{"open"}}, "unterminated quote ends at the end"},
    };
    for (const CsvCase& c : cases) {
        CsvOptions options;
        options.separator = c.separator;
        options.header = c.header;
        const CsvTable table = readCsv(c.input, options);
        EXPECT_EQ(table.fields, c.fields) << c.what;
        EXPECT_EQ(table.rows, c.rows) << c.what;
    }
}

TEST(CsvReader, Utf16WhenUnicode)
{
    const QString text = QStringLiteral("AD\r\nİğne\r\n");
    // A FF FE byte-order mark, followed by the string's raw UTF-16 code units.
    QByteArray bytes("\xFF\xFE", 2);
    bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    CsvOptions options;
    options.unicode = true;
    const CsvTable table = readCsv(bytes, options);
    EXPECT_EQ(table.fields, QStringList{QStringLiteral("AD")});
    EXPECT_EQ(table.rows, (QList<QStringList>{{QStringLiteral("İğne")}}));
}

TEST(CsvReader, ColumnsAreBounded)
{
    // 5000 commas make one row of 5001 empty fields; the field list must stop at MaxCsvColumns.
    const QByteArray wide = QByteArray(5000, ',') + "\n";
    CsvOptions options;
    options.header = false;
    const CsvTable table = readCsv(wide, options);
    EXPECT_EQ(table.fields.size(), MaxCsvColumns);
}

} // namespace
} // namespace kalvora::data
