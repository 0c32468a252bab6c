// The connection strings the wizard builds, and the query that opens a whole table.

#include "designer/data/wizard/ConnectionStrings.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app::wizard;

namespace {

// Each case holds one expected connection string. built is computed when the case list is made,
// before any test runs, and source is printed only when the strings differ.
struct StringCase {
    const char* name;
    QString built;
    const char* expected;
    const char* source; // where the expected string comes from
};

// gtest calls this PrintTo to show a case, so a failing case is named by name instead of by its
// raw bytes.
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only the separator is changed; the remaining defaults appear in the expected text string as
// Decimal=, Header=Yes and Unicode=No.
data::CsvOptions semicolonOptions()
{
    data::CsvOptions options;
    options.separator = u';';
    return options;
}

SqlServerLogin windowsLogin()
{
    // The fields are positional: server, database, Windows login on, no user or password, and true
    // last. The port keeps its default, which the expected strings show as 1433.
    return {QStringLiteral("srv"), QStringLiteral("db"), true, {}, {}, true};
}

SqlServerLogin userLogin(bool keep)
{
    // keep decides whether the password is written. With true, the string gets Password=gizli and
    // Persist Security Info=true. With false, it leaves out the password and has Persist Security
    // Info=False.
    return {QStringLiteral("srv"), QStringLiteral("db"), false, QStringLiteral("sa"), QStringLiteral("gizli"), keep};
}

SqlServerLogin loginAt(const char* server, int port)
{
    // Starting from the Windows login means only the server and port differ between these cases.
    SqlServerLogin login = windowsLogin();
    login.server = QString::fromUtf8(server);
    login.port = port;
    return login;
}

class ConnectionStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(ConnectionStrings, AreBuiltPartByPart)
{
    // The strings are compared as std::string so gtest prints both in full on a failure.
    EXPECT_EQ(GetParam().built.toStdString(), GetParam().expected) << GetParam().source;
}

// Some cases are worth reading together. .XLSX in upper case still picks ACE. A named instance
// (srv\SQLEXPRESS) drops the port 14330, while a plain host gets ",14330". A folder source ends in
// exactly one '/' whether or not the folder had one. A SQLite path holding ';' is wrapped in
// double quotes. Table names are quoted by kind: a]b becomes [a]]b] and a"b becomes "a""b".
INSTANTIATE_TEST_SUITE_P(
    Wizard, ConnectionStrings,
    ::testing::Values(
        StringCase{"AccessPlain", accessString(QStringLiteral("/d/a.mdb"), {}, {}),
                   "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/a.mdb;Persist Security Info=False",
                   "Jet: no login, nothing persisted"},
        StringCase{"AccessPassword", accessString(QStringLiteral("/d/a.mdb"), {}, QStringLiteral("pw")),
                   "Provider=Microsoft.Jet.OLEDB.4.0;Password=pw;Data Source=/d/a.mdb;Persist Security Info=False",
                   "Jet: the password follows the provider"},
        StringCase{"AccessUserNotWritten", accessString(QStringLiteral("/d/a.mdb"), QStringLiteral("ali"), {}),
                   "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/a.mdb;Persist Security Info=True",
                   "Jet: a user name only turns persisting on"},
        StringCase{"ExcelXlsx", excelString(QStringLiteral("/d/k.XLSX")),
                   "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/k.XLSX;Extended Properties=Excel "
                   "12.0;Persist Security Info=False",
                   "ACE for .xlsx, told in upper case"},
        StringCase{"ExcelXls", excelString(QStringLiteral("/d/k.xls")),
                   "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/k.xls;Extended Properties=Excel 8.0;Persist "
                   "Security Info=False",
                   "Jet for .xls"},
        StringCase{"SqlServerWindows", sqlServerString(windowsLogin()),
                   "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
                   "Catalog=db;Data Source=srv,1433",
                   "SQLOLEDB with integrated security, the default port after a comma"},
        StringCase{"SqlServerOtherPort", sqlServerString(loginAt("10.0.0.5", 14330)),
                   "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
                   "Catalog=db;Data Source=10.0.0.5,14330",
                   "SQL Server clients write a port as \"server,port\""},
        StringCase{"SqlServerNamedInstance", sqlServerString(loginAt("srv\\SQLEXPRESS", 14330)),
                   "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
                   "Catalog=db;Data Source=srv\\SQLEXPRESS",
                   "a named instance's port comes from the server's browser service"},
        StringCase{"SqlServerUser", sqlServerString(userLogin(true)),
                   "Provider=SQLOLEDB.1;Password=gizli;Persist Security Info=true;User ID=sa;Initial "
                   "Catalog=db;Data Source=srv,1433",
                   "SQLOLEDB with a kept password"},
        StringCase{"SqlServerUserPasswordNotKept", sqlServerString(userLogin(false)),
                   "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Initial Catalog=db;Data Source=srv,1433",
                   "SQLOLEDB without a kept password"},
        StringCase{"Paradox7", folderString(QStringLiteral("/p"), QStringLiteral("Paradox 7.x")),
                   "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/p/;Extended Properties=Paradox 7.x;Persist "
                   "Security Info=False",
                   "Jet folder source, the folder closed by its separator"},
        StringCase{"DbaseFolderWithSeparator", folderString(QStringLiteral("/veri/"), QStringLiteral("DBASE IV")),
                   "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/veri/;Extended Properties=DBASE IV;Persist "
                   "Security Info=False",
                   "one separator, not two"},
        StringCase{"OdbcStart", odbcStartString(), "Provider=MSDASQL.1;Persist Security Info=False;",
                   "the ODBC page's first string"},
        StringCase{"OdbcDsn", odbcString(QStringLiteral("Stok")),
                   "Provider=MSDASQL.1;Persist Security Info=False;Data Source=Stok", "a DSN as the data source"},
        StringCase{"SqliteSemicolonInPath", sqliteString(QStringLiteral("/d/a;b.sqlite")),
                   "Provider=SQLite;Data Source=\"/d/a;b.sqlite\"", "a ';' in a value is quoted"},
        StringCase{"Postgres",
                   postgresString({QStringLiteral("db.local"), 5433, QStringLiteral("stok"), QStringLiteral("ali"),
                                   QStringLiteral("pw")}),
                   "Provider=PostgreSQL;Data Source=db.local;Port=5433;Initial Catalog=stok;User ID=ali;Password=pw;",
                   "our PostgreSQL provider"},
        StringCase{"TextSemicolon", textString(QStringLiteral("/d/u.csv"), semicolonOptions()),
                   "Provider=Text;Data Source=/d/u.csv;Separator=\";\";Decimal=,;Header=Yes;Unicode=No;",
                   "our text provider"},
        StringCase{"SelectAllBracketed", selectAllQuery(data::SourceKind::Sqlite, QStringLiteral("a]b")),
                   "SELECT * FROM [a]]b]", "bracket quoting, ']' doubled"},
        StringCase{"SelectAllPostgres", selectAllQuery(data::SourceKind::PostgreSql, QStringLiteral("a\"b")),
                   "SELECT * FROM \"a\"\"b\"", "PostgreSQL quotes names with '\"'"}),
    [](const ::testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

} // namespace
