/*
 * Maps connection strings for each provider the data dialog knows to a SourceKind and to the
 * dialog's caption. Each case's text is parsed with script::ConnectionString before sourceKindOf
 * sees it, while connectionKindCaption takes the raw text.
 */
#include "data/SourceKind.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

struct KindCase {
    const char* name;
    // A UTF-16 literal, turned into a QString with fromUtf16 so the Windows paths and quotes stay
    // as written.
    const char16_t* text;
    SourceKind kind;
    const char* caption; // the data dialog's caption for the string, in its search order
};

class SourceKindOf : public ::testing::TestWithParam<KindCase> {};

// Kinds are the Qt SQL mapping of each provider; captions follow the data dialog's search order.
TEST_P(SourceKindOf, KindAndCaption)
{
    const KindCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // The kind comes from the parsed keys and the caption from the unparsed string; the two must
    // agree for every provider.
    EXPECT_EQ(sourceKindOf(script::ConnectionString::parse(text)), c.kind);
    EXPECT_EQ(connectionKindCaption(text), QString::fromUtf8(c.caption));
}

// The same Jet provider yields Access, Paradox or dBase depending on Extended Properties, the Text
// provider yields CSV or TXT from the rest of the string, and the SQLite and PostgreSQL strings
// share the caption Yok; each case's name names its test.
INSTANTIATE_TEST_SUITE_P(
    Providers, SourceKindOf,
    ::testing::Values(
        KindCase{"odbc", u"Provider=MSDASQL.1;Persist Security Info=False;Data Source=KALVORA5DATA", SourceKind::Odbc,
                 "ODBC"},
        KindCase{"access", u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.mdb;Persist Security Info=False",
                 SourceKind::Access, "Access"},
        KindCase{"excel", u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=b.xlsx;Extended Properties=Excel 12.0;",
                 SourceKind::Excel, "Excel"},
        KindCase{"csv", u"Provider=Text;Data Source=/x/u.csv;Separator=\";\"", SourceKind::TextFiles, "CSV"},
        KindCase{"txt", u"Provider=Text;Data Source=/x/u.txt", SourceKind::TextFiles, "TXT"},
        KindCase{"sql_server",
                 u"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=db;Data "
                 u"Source=srv",
                 SourceKind::SqlServer, "SQLSERVER"},
        KindCase{"paradox", u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\p\\;Extended Properties=Paradox 7.x;",
                 SourceKind::Paradox, "Paradox 7.x"},
        KindCase{"dbase", u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\p\\;Extended Properties=DBASE IV;",
                 SourceKind::Dbase, "DBASE IV"},
        KindCase{"sqlite", u"Provider=SQLite;Data Source=/opt/Barkod.sqlite;", SourceKind::Sqlite, "Yok"},
        KindCase{"postgresql", u"Provider=PostgreSQL;Data Source=localhost;Initial Catalog=k", SourceKind::PostgreSql,
                 "Yok"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::data
