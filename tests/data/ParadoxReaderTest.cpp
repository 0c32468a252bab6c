// Paradox tables written with pxlib read back through our reader, and malformed tables that
// must fail with a message.

#include "data/ParadoxReader.h"
#include "data/support/ParadoxFile.h"
#include "data/support/VariantPrinting.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// Runs once per Turkish code page, 857 and 1254, each in its own temporary directory, with the
// first sample name replaced by Turkish capitals and dotted and dotless i, so the reader must
// decode text with the page the table was written in.
TEST(ParadoxReader, SampleRowsInTurkishCodePages)
{
    for (const int codePage : {857, 1254}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("URUNLER.DB"));
        auto rows = test::sampleRows();
        rows[0].name = QStringLiteral("Şeker ığdır ÇÖÜ");
        test::writeParadox(path, rows, codePage);
        QString error;
        const auto table = readParadox(path, &error);
        ASSERT_TRUE(table.has_value()) << error.toStdString();
        // The table name is the file's base name with the extension dropped.
        EXPECT_EQ(table->name, QStringLiteral("URUNLER"));
        EXPECT_EQ(table->fields, (QStringList{"KOD", "AD", "TEKRAR", "FIYAT"}));
        ASSERT_EQ(table->rows.size(), 3);
        EXPECT_EQ(table->rows[0][1], QStringLiteral("Şeker ığdır ÇÖÜ")) << "code page " << codePage;
        EXPECT_EQ(table->rows[1][1], QStringLiteral("O'Neil"));
        // A zero in TEKRAR stays qint64 0 and does not turn into null.
        EXPECT_EQ(table->rows[1][2], QVariant(qint64(0)));
        EXPECT_EQ(table->rows[1][3], QVariant(10.25));
    }
}

TEST(ParadoxReader, EveryValueTypeAndNull)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("turler.db"));
    // Six fields, one per Paradox value type with its stored size in bytes, and two records: the
    // callback fills record 0 and leaves record 1 untouched.
    test::writeParadoxTable(path,
                            {{"GUN", pxfDate, 4},
                             {"SAAT", pxfTime, 4},
                             {"AN", pxfTimestamp, 8},
                             {"VAR", pxfLogical, 1},
                             {"KISA", pxfShort, 2},
                             {"TUTAR", pxfCurrency, 8}},
                            2, [](pxdoc_t* doc, int r, pxval_t** values) {
                                // Returning before isnull is cleared leaves every value of record
                                // 1 null, which the last loop of the test checks.
                                if (r == 1)
                                    return; // all null
                                for (int i = 0; i < 6; ++i)
                                    values[i]->isnull = 0;
                                // pxlib's own encodings of a date, a time and a timestamp
                                const auto taken = [doc](pxval_t* made) {
                                    const pxval_t value = *made;
                                    doc->free(doc, made);
                                    return value.value;
                                };
                                values[0]->value.lval = taken(PX_make_date(doc, 2024, 2, 29)).lval;
                                values[1]->value.lval = taken(PX_make_time(doc, 13, 45, 30)).lval;
                                // Dates and times are encoded as longs and timestamps as doubles,
                                // matching the union members copied here.
                                values[2]->value.dval = taken(PX_make_timestamp(doc, 2023, 3, 15, 8, 5, 9)).dval;
                                values[3]->value.lval = 1;
                                values[4]->value.lval = -7;
                                // Currency is stored as a double and must read back as a plain
                                // double, 12.5.
                                values[5]->value.dval = 12.5;
                            });
    QString error;
    const auto table = readParadox(path, &error);
    ASSERT_TRUE(table.has_value()) << error.toStdString();
    ASSERT_EQ(table->rows.size(), 2);
    const QList<QVariant>& row = table->rows[0];
    EXPECT_EQ(row[0], QDate(2024, 2, 29));
    EXPECT_EQ(row[1], QTime(13, 45, 30));
    EXPECT_EQ(row[2], QDateTime(QDate(2023, 3, 15), QTime(8, 5, 9)));
    EXPECT_EQ(row[3], QVariant(true));
    // A short field is widened to qint64 on reading.
    EXPECT_EQ(row[4], QVariant(qint64(-7)));
    EXPECT_EQ(row[5], QVariant(12.5));
    // Every cell of the all-null record must be a null QVariant; the type name in the message
    // shows which conversion produced a value.
    for (const QVariant& cell : table->rows[1])
        EXPECT_TRUE(cell.isNull()) << cell.typeName();
}

TEST(ParadoxReader, FolderGivesOneTablePerFile)
{
    QTemporaryDir dir;
    test::writeParadox(dir.filePath(QStringLiteral("URUNLER.DB")));
    test::writeParadox(dir.filePath(QStringLiteral("stok.db")));
    QString error;
    // Reads each table file in the folder, whether its extension is .DB or .db, giving one table
    // per file named after its base name, in the order checked below.
    const auto tables = readParadoxSource(dir.path(), &error);
    ASSERT_TRUE(tables.has_value()) << error.toStdString();
    ASSERT_EQ(tables->size(), 2);
    EXPECT_EQ((*tables)[0].name, QStringLiteral("URUNLER"));
    EXPECT_EQ((*tables)[1].name, QStringLiteral("stok"));
}

// A sample table's bytes with a change; the header's fields are little-endian.
struct Malformed {
    // Printed by PrintTo and used as the generated test name suffix, so it must be a valid
    // identifier.
    const char* name;
    // Changes the valid table bytes in place.
    std::function<void(QByteArray&)> spoil;
};

void PrintTo(const Malformed& c, std::ostream* os)
{
    *os << c.name;
}

// Writes the value as two little-endian bytes at offset; offset + 2 must lie within bytes.
void put16(QByteArray& bytes, int offset, quint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

class ParadoxMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(ParadoxMalformed, FailsWithAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("URUNLER.db"));
    test::writeParadox(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The untouched bytes must parse first, so any failure below comes from the change alone.
    ASSERT_TRUE(readParadoxBytes(bytes, QStringLiteral("URUNLER"), nullptr).has_value());
    GetParam().spoil(bytes);
    QString error;
    EXPECT_FALSE(readParadoxBytes(bytes, QStringLiteral("URUNLER"), &error).has_value());
    // Every failure message starts with the table name given to the reader followed by the same
    // text, whatever the fault.
    EXPECT_TRUE(error.startsWith(QStringLiteral("URUNLER: Paradox tablosu"))) << error.toStdString();
}

// Each case changes one header field at the offset its name describes (record size, field count,
// the 32-bit record count or the file type byte), empties the bytes or cuts them short; the last
// lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Header, ParadoxMalformed,
    ::testing::Values(Malformed{"Empty", [](QByteArray& b) { b.clear(); }},
                      Malformed{"TruncatedHeader", [](QByteArray& b) { b.truncate(40); }},
                      Malformed{"WrongRecordSize", [](QByteArray& b) { put16(b, 0x00, 7); }},
                      Malformed{"HugeFieldCount", [](QByteArray& b) { put16(b, 0x21, 0xFFFF); }},
                      Malformed{"MoreRecordsThanTheFileHolds",
                                [](QByteArray& b) { qToLittleEndian(quint32(0x7FFFFFFF), b.data() + 0x06); }},
                      Malformed{"NotATable", [](QByteArray& b) { b[0x04] = char(pxfFileTypPrimIndex); }}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::data
