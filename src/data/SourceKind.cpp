/*
 * Classifies connection strings in two ways. sourceKindOf decides which driver path openSource
 * takes from the parsed parts. connectionKindCaption only produces a display label from substrings
 * of the raw text. The two can disagree, since the caption rules search the whole string.
 */
#include "data/SourceKind.h"

#include <array>

namespace kalvora::data {

SourceKind sourceKindOf(const script::ConnectionString& cs)
{
    // All three parts are compared in upper case. Provider tests come first, so a named provider
    // wins over extended properties that name a file format.
    const QString provider = cs.value(u"Provider").toUpper();
    const QString extended = cs.value(u"Extended Properties").toUpper();
    const QString file = cs.value(u"Data Source").toUpper();
    if (provider.startsWith(u"SQLITE"))
        return SourceKind::Sqlite;
    if (provider.startsWith(u"MSDASQL"))
        return SourceKind::Odbc;
    if (provider.startsWith(u"SQLOLEDB"))
        return SourceKind::SqlServer;
    if (provider.startsWith(u"POSTGRESQL"))
        return SourceKind::PostgreSql;
    if (provider == u"TEXT" || extended.startsWith(u"TEXT"))
        return SourceKind::TextFiles;
    // Excel is tested before dBase and Paradox, so extended properties naming more than one of
    // them count as Excel.
    if (extended.contains(u"EXCEL"))
        return SourceKind::Excel;
    if (extended.contains(u"DBASE"))
        return SourceKind::Dbase;
    if (extended.contains(u"PARADOX"))
        return SourceKind::Paradox;
    if (provider.startsWith(u"MICROSOFT.JET") || provider.startsWith(u"MICROSOFT.ACE")) {
        // A Jet or ACE provider alone is not enough: without an .mdb or .accdb Data Source the
        // kind stays Unknown.
        if (file.endsWith(u".MDB") || file.endsWith(u".ACCDB"))
            return SourceKind::Access;
    }
    return SourceKind::Unknown;
}

QString connectionKindCaption(const QString& conString)
{
    struct Rule {
        const char16_t* needle;
        const char16_t* caption;
    };
    static constexpr std::array<Rule, 11> rules{{
        {u"MSDASQL.1", u"ODBC"},
        {u".MDB", u"Access"},
        {u"EXCEL", u"Excel"},
        {u".XLS", u"Excel"},
        {u".TXT", u"TXT"},
        {u".CSV", u"CSV"},
        {u"SQLOLEDB.1", u"SQLSERVER"},
        {u"PARADOX 5.X", u"Paradox 5.x"},
        {u"PARADOX 7.X", u"Paradox 7.x"},
        {u"DBASE III", u"DBASE III"},
        {u"DBASE IV", u"DBASE IV"},
    }};
    const QString upper = conString.toUpper();
    // The first rule in array order wins. A string holding both ".MDB" and "Excel" is captioned
    // "Access", and ".XLSX" matches ".XLS".
    for (const Rule& rule : rules)
        if (upper.contains(QStringView(rule.needle)))
            return QString::fromUtf16(rule.caption);
    return QStringLiteral("Yok");
}

} // namespace kalvora::data
