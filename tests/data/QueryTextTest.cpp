/*
 * Checks the text the data dialog builds for queries and filters: sort lines of the form
 * [FIELD]=DIRECTION become an ORDER BY clause, names are bracket-quoted, and filter conditions
 * quote each value by its type and are joined with AND. The last test runs generated filters
 * against a real SQLite file to show that a value holding quotes only ever matches itself.
 */
#include "data/QueryText.h"
#include "data/support/SampleData.h"
#include "data/DataSet.h"

#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

TEST(QueryGeneration, SortLinesBecomeOrderByLines)
{
    // Data dialog example: fields AD ascending and NO descending on table STOK.
    const QStringList lines = generateQuery(
        QStringLiteral("STOK"), {QStringLiteral("[AD]=ASC"), QStringLiteral(""), QStringLiteral("[NO]=DESC")});
    // Empty sort lines are skipped; the first kept line opens ORDER BY, and each later one follows
    // on its own line starting with a comma.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SELECT * FROM [STOK]"), QStringLiteral("ORDER BY [AD] ASC"),
                                  QStringLiteral(", [NO] DESC")}));
    EXPECT_EQ(generateQuery(QStringLiteral("STOK"), {}), QStringList{QStringLiteral("SELECT * FROM [STOK]")});
    // A field given alone sorts ascending.
    EXPECT_EQ(sortLineFor(QStringLiteral("AD")), QStringLiteral("[AD]=ASC"));
}

TEST(QueryGeneration, NamesAreQuotedAsIdentifiers)
{
    // A closing bracket inside a name is doubled, so the name below stays one identifier and its
    // semicolons never end the statement.
    EXPECT_EQ(quoteIdentifier(QStringLiteral("a]b")), QStringLiteral("[a]]b]"));
    EXPECT_EQ(generateQuery(QStringLiteral("x] ; DROP TABLE y; --"), {}).front(),
              QStringLiteral("SELECT * FROM [x]] ; DROP TABLE y; --]"));
}

struct FilterCase {
    const char* field;
    FilterOperator op;
    QVariant value;
    const char* expected;
    const char* source;
};

TEST(FilterText, ConditionsQuoteByType)
{
    // Text and other non-numeric values go in single quotes with inner quotes doubled; whole and
    // floating numbers are written bare with '.' as decimal point, and dates in ISO form.
    const FilterCase cases[] = {
        {"AD", FilterOperator::Equal, QStringLiteral("O'Neil"), "([AD] = 'O''Neil')", "dialog example, text"},
        {"NO", FilterOperator::NotEqual, qint64(5), "([NO] <> 5)", "dialog example, whole number"},
        {"F", FilterOperator::AtMost, 2.5, "([F] <= 2.5)", "floating point written with '.'"},
        {"F", FilterOperator::AtLeast, QVariant(-1.25f), "([F] >= -1.25)", "float"},
        {"T", FilterOperator::Equal, QDate(2026, 12, 13), "([T] = '2026-12-13')", "dates are quoted"},
        {"B", FilterOperator::Equal, QByteArray("x'"), "([B] = 'x''')", "other types quoted too"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(filterCondition(QString::fromUtf8(c.field), c.op, c.value), QString::fromUtf8(c.expected))
            << c.source;
}

TEST(FilterText, FurtherConditionsJoinWithAnd)
{
    const QString first = filterCondition(QStringLiteral("AD"), FilterOperator::Equal, QStringLiteral("O'Neil"));
    const QString both = extendFilter(first, filterCondition(QStringLiteral("NO"), FilterOperator::NotEqual, 5));
    EXPECT_EQ(both, QStringLiteral("([AD] = 'O''Neil') AND ([NO] <> 5)"));
    // An empty filter is replaced by the new condition, with no AND in front.
    EXPECT_EQ(extendFilter(QString(), first), first);
}

// A filter built from a record's value selects exactly the records with that value, whatever
// the value holds.
TEST(FilterText, ValuesCannotChangeTheQuery)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f.sqlite"));
    test::writeSqlite(file);
    for (const auto& row : test::sampleRows()) {
        // A new DataSet for each sample row, so no filter or position carries over.
        DataSet set;
        set.connectionString = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(file);
        set.commandText = generateQuery(QStringLiteral("URUNLER"), {}).join(u'\n');
        set.filter = filterCondition(QStringLiteral("AD"), FilterOperator::Equal, row.name);
        set.filtered = true;
        QString error;
        ASSERT_TRUE(set.open(&error)) << error.toStdString();
        // Exactly one record must match each sample name, including the names that hold quotes.
        ASSERT_EQ(set.recordCount(), 1) << row.name.toStdString();
        EXPECT_EQ(set.value(u"KOD").toString(), row.code);
    }
}

} // namespace
} // namespace kalvora::data
