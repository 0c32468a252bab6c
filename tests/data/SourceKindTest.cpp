#include "data/SourceKind.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

struct KindCase {
    const char16_t* text;
    SourceKind kind;
    const char* caption;
};

TEST(SourceKind, KindAndCaption)
{
    // Captions follow the data dialog's search order; kinds are the Qt SQL mapping.
    const KindCase cases[] = {
        {u"Provider=MSDASQL.1;Persist Security Info=False;Data Source=KALVORA5DATA", SourceKind::Odbc, "ODBC"},
        {u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.mdb;Persist Security Info=False", SourceKind::Access,
         "Access"},
        {u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=b.xlsx;Extended Properties=Excel 12.0;", SourceKind::Excel,
         "Excel"},
        {u"Provider=Text;Data Source=/x/u.csv;Separator=\";\"", SourceKind::TextFiles, "CSV"},
        {u"Provider=Text;Data Source=/x/u.txt", SourceKind::TextFiles, "TXT"},
        {u"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=db;Data Source=srv",
         SourceKind::SqlServer, "SQLSERVER"},
        {u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\p\\;Extended Properties=Paradox 7.x;", SourceKind::Unknown,
         "Paradox 7.x"},
        {u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\p\\;Extended Properties=DBASE IV;", SourceKind::Dbase,
         "DBASE IV"},
        {u"Provider=SQLite;Data Source=/opt/Barkod.sqlite;", SourceKind::Sqlite, "Yok"},
        {u"Provider=PostgreSQL;Data Source=localhost;Initial Catalog=k", SourceKind::PostgreSql, "Yok"},
    };
    for (const KindCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(sourceKindOf(script::ConnectionString::parse(text)), c.kind) << text.toStdString();
        EXPECT_EQ(connectionKindCaption(text), QString::fromUtf8(c.caption)) << text.toStdString();
    }
}

} // namespace
} // namespace kalvora::data
