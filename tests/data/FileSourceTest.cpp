/*
 * Reads an Excel workbook fixture and freshly written dBase files through the readers, then checks
 * what comes back: table names, field names, row counts and the QVariant type of each cell. The
 * dBase cases build their input in a temporary directory and close the file before reading it,
 * either through the test helper or through direct DBF library calls.
 */
#include "data/DbaseReader.h"
#include "data/XlsReader.h"
#include "data/support/DbaseFile.h"
#include "data/support/VariantPrinting.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

const QString xlsFixture = QStringLiteral(KALVORA_SOURCE_DIR "/tests/data/fixtures/urunler.xls");

TEST(XlsReader, SheetsWithDatesAndTimes)
{
    QString error;
    const auto tables = readXls(xlsFixture, true, &error);
    ASSERT_TRUE(tables.has_value()) << error.toStdString();
    ASSERT_EQ(tables->size(), 2);
    // Sheet names come back with a trailing '$'; the first sheet is checked only by its name.
    EXPECT_EQ((*tables)[0].name, QStringLiteral("URUNLER$"));
    const ValueTable& dates = (*tables)[1];
    EXPECT_EQ(dates.name, QStringLiteral("Tarihler$"));
    EXPECT_EQ(dates.fields, (QStringList{"GUN", "AN", "SAAT"}));
    ASSERT_EQ(dates.rows.size(), 1);
    // Each cell keeps the narrowest type its content needs: a date alone gives QDate, a date with
    // a time of day gives QDateTime, and a time alone gives QTime; 2024-02-29 checks that the leap
    // day survives.
    EXPECT_EQ(dates.rows[0][0], QDate(2023, 3, 15));
    EXPECT_EQ(dates.rows[0][1], QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30)));
    EXPECT_EQ(dates.rows[0][2], QTime(18, 30));
}

TEST(DbaseReader, DeletedRecordsAreLeftOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stok.dbf"));
    // The writer's last argument flags one record as deleted, so only two rows must come back; the
    // table name is the file's base name with .dbf dropped.
    test::writeDbase(path, test::sampleRows(), 1);
    QString error;
    const auto table = readDbase(path, &error);
    ASSERT_TRUE(table.has_value()) << error.toStdString();
    EXPECT_EQ(table->name, QStringLiteral("stok"));
    ASSERT_EQ(table->rows.size(), 2);
    EXPECT_EQ(table->rows[0], (QList<QVariant>{"A1", "Elma", qint64(2), 2.5}));
    // The surviving name that holds quotes and parentheses is read as plain text.
    EXPECT_EQ(table->rows[1][1], QStringLiteral("x') OR (1=1"));
}

TEST(DbaseReader, LogicalDateAndNullFields)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    // Creating the file with the UTF-8 code page lets the Turkish letters in AD round-trip;
    // DBFClose runs before reading so every record is on disk.
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(path).constData(), "UTF-8");
    DBFAddField(dbf, "VAR", FTLogical, 1, 0);
    DBFAddNativeFieldType(dbf, "GUN", 'D', 8, 0);
    DBFAddField(dbf, "AD", FTString, 20, 0);
    DBFWriteLogicalAttribute(dbf, 0, 0, 'T');
    // A dBase date field holds eight characters in YYYYMMDD form, written raw here, and must come
    // back as QDate(2024, 2, 29).
    char date[] = "20240229";
    DBFWriteAttributeDirectly(dbf, 0, 1, date);
    DBFWriteStringAttribute(dbf, 0, 2, "Işık");
    DBFWriteLogicalAttribute(dbf, 1, 0, 'F');
    DBFWriteNULLAttribute(dbf, 1, 1);
    DBFWriteNULLAttribute(dbf, 1, 2);
    DBFClose(dbf);
    // A null error pointer is accepted where no message is wanted.
    const auto table = readDbase(path, nullptr);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->rows.size(), 2);
    EXPECT_EQ(table->rows[0], (QList<QVariant>{true, QDate(2024, 2, 29), QStringLiteral("Işık")}));
    EXPECT_EQ(table->rows[1][0], QVariant(false));
    // A null date gives an invalid QVariant, not an empty QDate.
    EXPECT_FALSE(table->rows[1][1].isValid());
}

} // namespace
} // namespace kalvora::data
