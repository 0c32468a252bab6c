/*
 * Checks how a DataChoice turns into SQL lines and back. generatedSql builds the query as separate
 * lines: a SELECT of the bracketed table, an optional WHERE with the filter, then ORDER BY for the
 * first non-empty sort line and a ", " line for each further one. storeChoice writes a choice with
 * its record count and field list into PaperOptions, and choiceFromPaper rebuilds one, taking the
 * filter back from the stored WHERE line. A user's query is kept verbatim and wrapped so the
 * filter still applies, and text sources give no choice at all.
 */
#include "designer/data/DataChoice.h"

#include "model/document/PaperOptions.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// One generatedSql case: sort lines in the stored "[FIELD]=ORDER" form, the filter text, the
// expected lines and a note printed on failure.
struct QueryCase {
    const char* name;
    QStringList sortLines;
    QString filter;
    QStringList expected;
    const char* source;
};

class GeneratedQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(GeneratedQuery, HasItsLines)
{
    const QueryCase& c = GetParam();
    EXPECT_EQ(generatedSql(QStringLiteral("STOK"), c.sortLines, c.filter), c.expected) << c.source;
}

// [AD]=ASC and [NO]=DESC give "ORDER BY [AD] ASC" then ", [NO] DESC"; a blank first sort line is
// skipped, so the second one opens ORDER BY; and the filter sits between SELECT and ORDER BY with
// its doubled quote untouched.
INSTANTIATE_TEST_SUITE_P(
    Lines, GeneratedQuery,
    ::testing::Values(QueryCase{"TableAlone", {}, {}, {"SELECT * FROM [STOK]"}, "query generation: the table alone"},
                      QueryCase{"TwoSortLines",
                                {"[AD]=ASC", "[NO]=DESC"},
                                {},
                                {"SELECT * FROM [STOK]", "ORDER BY [AD] ASC", ", [NO] DESC"},
                                "the sort example: AD ascending, NO descending on STOK"},
                      QueryCase{"BlankSortLineLeftOut",
                                {"", "[NO]=DESC"},
                                {},
                                {"SELECT * FROM [STOK]", "ORDER BY [NO] DESC"},
                                "only non-empty sort lines give a line"},
                      QueryCase{"FilterBeforeTheOrder",
                                {"[AD]=ASC"},
                                "([AD] = 'O''Neil')",
                                {"SELECT * FROM [STOK]", "WHERE ([AD] = 'O''Neil')", "ORDER BY [AD] ASC"},
                                "our choice: the grid's filter is kept in the stored query, so a run prints it"}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// A generated choice on URUNLER with two sort lines and a two-part filter; regenerate fills its
// sql from these fields, so a change here changes every expected query that uses it.
DataChoice urunler()
{
    DataChoice choice;
    choice.table = QStringLiteral("URUNLER");
    choice.tables = {QStringLiteral("URUNLER")};
    choice.sortLines = {QStringLiteral("[AD]=ASC"), QStringLiteral("[KOD]=DESC")};
    choice.filter = QStringLiteral("([AD] = 'O''Neil') AND ([NO] <> 5)");
    choice.useData = true;
    choice.mode = DataMode::Generated;
    regenerate(choice);
    return choice;
}

TEST(DataChoice, StoredIntoTheDesignAndReadBack)
{
    PaperOptions paper;
    // 250 is the record count and the list holds the field names; generated mode leaves OzelSql
    // false.
    storeChoice(paper, urunler(), 250, {QStringLiteral("KOD"), QStringLiteral("AD")});
    EXPECT_TRUE(paper.DataKullan);
    EXPECT_EQ(paper.EtiketSayisi, 250);
    EXPECT_FALSE(paper.OzelSql);
    EXPECT_EQ(paper.Alanlar.lines, (QStringList{"KOD", "AD"}));
    EXPECT_EQ(paper.Siralar.lines, (QStringList{"[AD]=ASC", "[KOD]=DESC"}));
    EXPECT_EQ(paper.SQL.lines, (QStringList{"SELECT * FROM [URUNLER]", "WHERE ([AD] = 'O''Neil') AND ([NO] <> 5)",
                                            "ORDER BY [AD] ASC", ", [KOD] DESC"}));
    // In generated mode the stored custom query is a copy of the generated one.
    EXPECT_EQ(paper.CustomSql.lines, paper.SQL.lines);

    paper.TableName = QStringLiteral("URUNLER");
    // The filter is recovered from the stored WHERE line, as the message below states, not from a
    // field of its own.
    const DataChoice again = choiceFromPaper(paper);
    EXPECT_EQ(again.mode, DataMode::Generated);
    EXPECT_EQ(again.filter, urunler().filter) << "the filter comes back from the stored query";
    EXPECT_EQ(again.sortLines, urunler().sortLines);
}

TEST(DataChoice, UserQueryKeepsItsTextAndTakesTheFilterAround)
{
    DataChoice choice = urunler();
    choice.mode = DataMode::Custom;
    choice.sql = {QStringLiteral("SELECT KOD FROM URUNLER -- yorum")};
    choice.filter = QStringLiteral("([KOD] = 'A1')");
    // regenerate leaves a custom query's text alone, comment included.
    regenerate(choice);
    EXPECT_EQ(choice.sql, (QStringList{"SELECT KOD FROM URUNLER -- yorum"})) << "a user's query is not regenerated";
    PaperOptions paper;
    storeChoice(paper, choice, 1, {QStringLiteral("KOD")});
    EXPECT_TRUE(paper.OzelSql);
    // The user's query is stored wrapped as a derived table aliased kayitlar, with the filter
    // outside; on its own line, its trailing -- comment cannot swallow the closing parenthesis.
    EXPECT_EQ(paper.SQL.lines, (QStringList{"SELECT * FROM (", "SELECT KOD FROM URUNLER -- yorum", ") AS kayitlar",
                                            "WHERE ([KOD] = 'A1')"}))
        << "the comment at the query's end stays on its own line";
}

TEST(DataChoice, TextSourcesHaveNoChoice)
{
    PaperOptions paper;
    // A text source with data on and a stored query still reads back as DataMode::None with no
    // SQL, though useData is kept.
    paper.VeriSekli = DataSekli::daText;
    paper.DataKullan = true;
    paper.SQL.lines = {QStringLiteral("SELECT * FROM [X]")};
    const DataChoice choice = choiceFromPaper(paper);
    EXPECT_EQ(choice.mode, DataMode::None);
    EXPECT_TRUE(choice.useData);
    EXPECT_TRUE(choice.sql.isEmpty());
}

} // namespace
} // namespace kalvora::app
