/*
 * Table-driven test of splitPassword, which takes the password entry out of a connection string
 * and returns it separately, including a PWD inside the quoted Extended Properties value. Each
 * SplitCase gives the input, the expected remaining string and the expected password. The lambda
 * at the end turns each case name into the test name suffix. When a password is removed, the
 * rebuilt string ends with ';'. With no password, or an empty one, the input comes back unchanged.
 */
#include "script/ConnectionPassword.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::script {
namespace {

struct SplitCase {
    const char* name;
    QString conString;
    QString withoutPassword;
    QString password;
    const char* source;
};

// Lets gtest print a case by its name instead of dumping the bytes of a struct that holds
// QStrings.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitPassword : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPassword, TakesThePasswordOut)
{
    const SplitCase& c = GetParam();
    const SplitConnection split = splitPassword(c.conString);
    EXPECT_EQ(split.withoutPassword, c.withoutPassword) << c.source;
    EXPECT_EQ(split.password, c.password) << c.source;
    // hadPassword must be true exactly when the password is non-empty, so "Password=;" counts as
    // having no password.
    EXPECT_EQ(split.hadPassword, !c.password.isEmpty()) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    ConnectionPassword, SplitPassword,
    ::testing::Values(
        SplitCase{
            "Access",
            "Provider=Microsoft.Jet.OLEDB.4.0;Password=gizli;Data Source=C:\\d\\a.mdb;Persist Security Info=False",
            "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.mdb;Persist Security Info=False;", "gizli",
            "Access string of the data wizard with a password"},
        SplitCase{"SqlServer",
                  "Provider=SQLOLEDB.1;Password=p w;Persist Security Info=true;User ID=sa;Initial Catalog=db;"
                  "Data Source=srv",
                  "Provider=SQLOLEDB.1;Persist Security Info=true;User ID=sa;Initial Catalog=db;Data Source=srv;",
                  "p w", "SQL Server string of the data wizard with a specific user"},
        SplitCase{"OdbcInExtendedProperties", "Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;PWD=x;UID=ali\"",
                  "Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;\";", "x",
                  "ODBC password inside the ODBC string"},
        SplitCase{"NoPassword", "Provider=SQLite;Data Source=a.sqlite;", "Provider=SQLite;Data Source=a.sqlite;", "",
                  "no password: unchanged"},
        SplitCase{"EmptyPassword", "Provider=SQLOLEDB.1;Password=;Data Source=srv",
                  "Provider=SQLOLEDB.1;Password=;Data Source=srv", "", "empty password: unchanged"}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::script
