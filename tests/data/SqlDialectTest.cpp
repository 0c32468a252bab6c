/*
 * Checks statementFor, which rewrites square-bracketed names in an SQL statement into the quoting
 * a source kind takes. The checks are laid out as a table of parameterized cases. Each DialectCase
 * holds an input, the exact expected statement and a note that is printed when the comparison
 * fails.
 */
#include "data/SqlDialect.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// One row of the table. name becomes the test's name suffix through the lambda below, so it must
// be unique and usable in a GoogleTest name.
struct DialectCase {
    const char* name;
    SourceKind kind;
    QString sql;
    QString expected;
    const char* source;
};

class StatementFor : public ::testing::TestWithParam<DialectCase> {};

TEST_P(StatementFor, QuotesNamesAsTheSourceTakesThem)
{
    const DialectCase& c = GetParam();
    EXPECT_EQ(statementFor(c.sql, c.kind), c.expected) << c.source;
}

// For PostgreSQL, [a]]b"c] becomes "a]b""c": the doubled ] stands for one bracket inside the name,
// and a double quote in the name is doubled. Brackets inside a quoted text literal, and a name
// already in double quotes, pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatementFor,
    ::testing::Values(DialectCase{"SqliteUnchanged", SourceKind::Sqlite, "SELECT * FROM [A B]", "SELECT * FROM [A B]",
                                  "SQLite takes [name] itself"},
                      DialectCase{"PostgresNames", SourceKind::PostgreSql, "SELECT * FROM [URUNLER]\nORDER BY [AD] ASC",
                                  "SELECT * FROM \"URUNLER\"\nORDER BY \"AD\" ASC", "PostgreSQL quotes names with \""},
                      DialectCase{"TextLeftAlone", SourceKind::PostgreSql, "WHERE ([AD] = 'x[AD]'' OR [B]')",
                                  "WHERE (\"AD\" = 'x[AD]'' OR [B]')", "brackets inside a quoted text are text"},
                      DialectCase{"ClosingBracketDoubled", SourceKind::PostgreSql, "SELECT [a]]b\"c] FROM t",
                                  "SELECT \"a]b\"\"c\" FROM t", "\"]]\" is one ']' in the name, '\"' is doubled"},
                      DialectCase{"QuotedNameLeftAlone", SourceKind::PostgreSql, "SELECT \"[x]\" FROM t",
                                  "SELECT \"[x]\" FROM t", "a name quoted already stays"}),
    [](const ::testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::data
