/*
 * Runs readXlsx over workbooks built in memory by the test helpers. It checks how single cells
 * become QVariants, how each sheet becomes a table named with a trailing '$', how cell references
 * place values and name fields, and which broken inputs are refused with an error text. It also
 * checks ZipArchive member lookup and the byte limit of ZipArchive::read and inflateRaw. readBook
 * and cellValue wrap the reader so that each cell case is one comparison, and VariantPrinting
 * makes failing cells readable.
 */
#include "data/XlsxParts.h"
#include "data/XlsxReader.h"
#include "data/ZipArchive.h"
#include "data/support/VariantPrinting.h"
#include "data/support/XlsxFile.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// Reads a workbook that is expected to parse. On failure the reader's error text is reported and
// an empty list comes back, so the callers' size checks fail instead of indexing into nothing.
QList<ValueTable> readBook(const QByteArray& bytes, bool header = true)
{
    QString error;
    auto tables = readXlsx(bytes, header, &error);
    EXPECT_TRUE(tables.has_value()) << error.toStdString();
    return tables.value_or(QList<ValueTable>());
}

// The value of cell B2 (under the header cell B1, beside A2 = 0).
QVariant cellValue(const QString& cellXml, bool date1904 = false)
{
    // A1 is absent, so the header row gives two fields, a generated one and X. A2 = 0 keeps row 2
    // a record even when the B2 case yields null, so a well-read case is always one row of two
    // fields.
    const QString rows =
        QStringLiteral(
            "<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t>X</t></is></c></row><row r=\"2\"><c r=\"A2\"><v>0</v></c>")
        + cellXml + QStringLiteral("</row>");
    // Shared string 0 is plain text that xlsxWorkbook escapes. String 1 starts with '<', so it
    // goes in as a raw <si> element with two runs and a phonetic rPh run; the case below expects
    // the runs joined and the phonetic text left out.
    const QStringList shared{QStringLiteral("Elma"),
                             QStringLiteral("<si><r><t>Kır</t></r><r><t>mızı</t></r><rPh><t>kana</t></rPh></si>")};
    const auto tables = readBook(test::xlsxWorkbook({{QStringLiteral("S"), rows}}, shared, date1904));
    // Any other shape comes back as a text marker, so the comparison fails visibly instead of
    // reading out of range.
    if (tables.size() != 1 || tables[0].rows.size() != 1 || tables[0].fields.size() != 2)
        return QStringLiteral("<no single cell>");
    return tables[0].rows[0][1];
}

struct CellCase {
    const char* xml;
    QVariant expected;
    const char* source;
};

TEST(XlsxReader, CellValues)
{
    // Style 1 uses built-in format 14, a date, so serial 45000 is 15.03.2023. In the 1900 system
    // serial 60 is the nonexistent 29.02.1900, so 59 and 61 land on 28 February and 1 March. Style
    // 4's format holds only a quoted word and a digit, so the value stays a number. Style 9 lies
    // past the five styles and is read as general.
    const CellCase cases[] = {
        {R"(<c r="B2" t="s"><v>0</v></c>)", QStringLiteral("Elma"), "shared string"},
        {R"(<c r="B2" t="s"><v>1</v></c>)", QStringLiteral("Kırmızı"), "rich shared string, phonetic run left out"},
        {R"(<c r="B2" t="s"><v>7</v></c>)", QVariant(), "shared string index out of range"},
        {R"(<c r="B2" t="inlineStr"><is><t>Çay &amp; şeker</t></is></c>)", QStringLiteral("Çay & şeker"),
         "inline string"},
        {R"(<c r="B2"><v>42</v></c>)", QVariant(qint64(42)), "whole number"},
        {R"(<c r="B2"><v>2.5</v></c>)", QVariant(2.5), "real number"},
        {R"(<c r="B2"><v>1E3</v></c>)", QVariant(1000.0), "number in exponent form"},
        {R"(<c r="B2" t="b"><v>1</v></c>)", QVariant(true), "Boolean"},
        {R"(<c r="B2" t="str"><f>A1&amp;A1</f><v>ab</v></c>)", QStringLiteral("ab"), "formula text result"},
        {R"(<c r="B2" t="e"><v>#N/A</v></c>)", QVariant(), "error value is null"},
        {R"(<c r="B2" t="d"><v>2024-02-29T00:00:00</v></c>)", QDate(2024, 2, 29), "ISO date cell"},
        {R"(<c r="B2" s="1"><v>45000</v></c>)", QDate(2023, 3, 15), "Excel shows serial 45000 as 15.03.2023"},
        {R"(<c r="B2" s="1"><v>1</v></c>)", QDate(1900, 1, 1), "serial 1 of the 1900 system"},
        {R"(<c r="B2" s="1"><v>59</v></c>)", QDate(1900, 2, 28), "last day before Excel's 29.02.1900"},
        {R"(<c r="B2" s="1"><v>61</v></c>)", QDate(1900, 3, 1), "first day after Excel's 29.02.1900"},
        {R"(<c r="B2" s="2"><v>45000.5</v></c>)", QDateTime(QDate(2023, 3, 15), QTime(12, 0)),
         "custom date-time format"},
        {R"(<c r="B2" s="3"><v>0.75</v></c>)", QTime(18, 0), "elapsed-hours format below one day"},
        {R"(<c r="B2" s="4"><v>45000</v></c>)", QVariant(qint64(45000)), "quoted letters make no date format"},
        {R"(<c r="B2" s="9"><v>5</v></c>)", QVariant(qint64(5)), "style index out of range"},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(cellValue(QString::fromUtf8(c.xml)), c.expected) << c.source;
    // In the 1904 system serial 0 is 1 January 1904.
    EXPECT_EQ(cellValue(QStringLiteral("<c r=\"B2\" s=\"1\"><v>0</v></c>"), true), QDate(1904, 1, 1)) << "1904 system";
}

TEST(XlsxReader, SheetsBecomeDollarTables)
{
    const auto tables = readBook(test::xlsxWorkbook(
        {{QStringLiteral("Sayfa1"),
          QStringLiteral("<row><c t=\"inlineStr\"><is><t>A</t></is></c></row><row><c><v>1</v></c></row>")},
         {QStringLiteral("Stok Listesi"), QStringLiteral("<row><c t=\"inlineStr\"><is><t>B</t></is></c></row>")}},
        {}));
    // Tables follow workbook order. A sheet with only a header row gives a table with its fields
    // and zero rows.
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].name, QStringLiteral("Sayfa1$"));
    EXPECT_EQ(tables[1].name, QStringLiteral("Stok Listesi$"));
    EXPECT_EQ(tables[0].fields, QStringList{QStringLiteral("A")});
    EXPECT_EQ(tables[1].rows.size(), 0);
}

TEST(XlsxReader, CellsArePlacedByTheirReferences)
{
    // Row 1 has headers in A and C, and D3 makes D the rightmost column used, so there are four
    // fields. Blank B1 and D1 are named F2 and F4 after their column numbers, and the repeated KOD
    // gets its column number, KOD3. Row 5 has no cells and is dropped; rows 3 and 6 become records
    // padded with nulls.
    const QString rows = QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>KOD</t></is></c><c r=\"C1\" "
                                        "t=\"inlineStr\"><is><t>KOD</t></is></c></row>"
                                        "<row r=\"3\"><c r=\"A3\"><v>1</v></c><c r=\"D3\"><v>4</v></c></row>"
                                        "<row r=\"5\"></row>"
                                        "<row r=\"6\"><c r=\"B6\"><v>2</v></c></row>");
    const auto tables = readBook(test::xlsxWorkbook({{QStringLiteral("S"), rows}}, {}));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].fields, (QStringList{"KOD", "F2", "KOD3", "F4"})) << "blank and repeated header names";
    ASSERT_EQ(tables[0].rows.size(), 2) << "empty rows are no records";
    EXPECT_EQ(tables[0].rows[0], (QList<QVariant>{qint64(1), QVariant(), QVariant(), qint64(4)}));
    EXPECT_EQ(tables[0].rows[1], (QList<QVariant>{QVariant(), qint64(2), QVariant(), QVariant()}));
}

TEST(XlsxReader, WithoutHeaderTheFirstRowIsARecord)
{
    // Without a header every field takes its F-number name, and the sample's header row is the
    // first of four records: one header plus three sample rows.
    const auto tables = readBook(test::sampleXlsx(), false);
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].fields, (QStringList{"F1", "F2", "F3", "F4"}));
    ASSERT_EQ(tables[0].rows.size(), 4);
    EXPECT_EQ(tables[0].rows[0][0], QStringLiteral("KOD"));
}

TEST(XlsxReader, UnreadableWorkbooksAreRefused)
{
    const QByteArray good = test::sampleXlsx();
    // Each input must make readXlsx return no value and set a non-empty error: no bytes, text that
    // is no zip, a zip cut in half, a zip with styles but no workbook member, and a sheet whose
    // row element is never closed.
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(), "empty file"},
        {QByteArray("KOD;AD\r\nA1;Elma\r\n"), "not a zip archive"},
        {good.left(good.size() / 2), "cut in half"},
        {test::zipArchive({{QStringLiteral("xl/styles.xml"), test::xlsxStyles(), true}}), "no workbook member"},
        {test::xlsxWorkbook({{QStringLiteral("S"), QStringLiteral("<row><c><v>1</v></c>")}}, {}),
         "sheet XML not well formed"},
    };
    for (const auto& [bytes, what] : cases) {
        QString error;
        EXPECT_FALSE(readXlsx(bytes, true, &error).has_value()) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
    }
}

TEST(ZipArchive, StoredAndDeflatedMembers)
{
    // The same 8000 bytes go into a stored member and a deflated one, so both ways of reading a
    // member are checked.
    const QByteArray text = QByteArray("Kalvora ").repeated(1000);
    ZipArchive zip;
    ASSERT_TRUE(
        zip.open(test::zipArchive({{QStringLiteral("a.txt"), text, false}, {QStringLiteral("b/c.xml"), text, true}})));
    EXPECT_EQ(zip.names(), (QList<QString>{"a.txt", "b/c.xml"}));
    EXPECT_EQ(zip.read(QStringLiteral("a.txt")), text);
    EXPECT_EQ(zip.read(QStringLiteral("B/C.XML")), text) << "names compare without case";
    EXPECT_FALSE(zip.read(QStringLiteral("yok")).has_value());
    // The second argument is a byte limit: 8000 bytes against a limit of 100 gives no value.
    EXPECT_FALSE(zip.read(QStringLiteral("b/c.xml"), 100).has_value()) << "larger than the limit";
}

TEST(ZipArchive, InflatingStopsAtTheLimit)
{
    // One MiB of zeros is inflated against its exact size, which passes, and against one byte
    // less, which fails, so a limit equal to the output size is allowed.
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray packed = test::rawDeflate(zeros);
    EXPECT_EQ(inflateRaw(packed, 1 << 20), zeros);
    EXPECT_FALSE(inflateRaw(packed, (1 << 20) - 1).has_value());
    EXPECT_FALSE(inflateRaw(packed.left(packed.size() / 2), 1 << 20).has_value()) << "truncated stream";
}

} // namespace
} // namespace kalvora::data
