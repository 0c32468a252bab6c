// The ODBC string that reaches SQL Server through FreeTDS, built from a design's connection string.

#include "data/SqlServerTarget.h"

#include <gtest/gtest.h>

using namespace kalvora;

namespace {

// One connection-string case. conString is parsed as a design's connection string, expected is the
// exact ODBC string compared character for character, and name becomes the instantiated test's
// suffix.
struct TargetCase {
    const char* name;
    const char16_t* conString;
    const char* expected;
    const char* source; // where the expected string comes from
};

// Gives GoogleTest a short printout of a parameter, just its case name, in place of the byte dump
// it shows for a struct it cannot print.
void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SqlServerTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SqlServerTarget, NamesServerPortAndDatabase)
{
    // The input goes through script::ConnectionString::parse first, so these cases also rely on
    // how it splits parts and keeps a quoted value that holds ';'.
    const auto cs = script::ConnectionString::parse(QStringView(GetParam().conString));
    EXPECT_EQ(data::sqlServerOdbcString(cs).toStdString(), GetParam().expected) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    FreeTds, SqlServerTarget,
    ::testing::Values(
        TargetCase{"HostOnly", u"Provider=SQLOLEDB.1;Initial Catalog=stok;Data Source=srv",
                   "Driver={FreeTDS};Server=srv;Database=stok;", "no port: FreeTDS' own default"},
        TargetCase{"PortAfterComma", u"Provider=SQLOLEDB.1;Initial Catalog=stok;Data Source=10.0.0.5,14330",
                   "Driver={FreeTDS};Server=10.0.0.5;Port=14330;Database=stok;",
                   "FreeTDS ODBC attributes Server and Port (user guide, connection attributes)"},
        TargetCase{"PortPartWins", u"Provider=SQLOLEDB.1;Data Source=srv,1433;Port=2000",
                   "Driver={FreeTDS};Server=srv;Port=2000;", "a Port part as the data-link dialog writes it"},
        TargetCase{"NamedInstance", u"Provider=SQLOLEDB.1;Data Source=srv\\SQLEXPRESS",
                   "Driver={FreeTDS};Server=srv\\SQLEXPRESS;", "FreeTDS: server\\instance in Server"},
        TargetCase{"SemicolonInDatabase", u"Provider=SQLOLEDB.1;Initial Catalog=\"a;Server=b\";Data Source=srv",
                   "Driver={FreeTDS};Server=srv;Database={a;Server=b};",
                   "ODBC: a value with ';' goes in braces, so it adds no part"},
        TargetCase{"BraceInServer", u"Provider=SQLOLEDB.1;Data Source=s}rv", "Driver={FreeTDS};Server={s}}rv};",
                   "ODBC: '}' inside braces is doubled"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

} // namespace
