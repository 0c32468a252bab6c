/*
 * Builds the FreeTDS ODBC string from the OLE DB style parts. It splits an optional port off Data
 * Source and puts in braces any value that holds ODBC's special characters.
 */
#include "data/SqlServerTarget.h"

namespace kalvora::data {

namespace {

QString odbcValue(const QString& value)
{
    // Example: "a;b" becomes "{a;b}" and "x}y" becomes "{x}}y}"; a plain value is used as it is.
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}'))
        return value;
    return u'{' + QString(value).replace(u'}', QStringLiteral("}}")) + u'}';
}

QString odbcPart(const char* key, const QString& value)
{
    return QLatin1String(key) + u'=' + odbcValue(value) + u';';
}

} // namespace

QString sqlServerOdbcString(const script::ConnectionString& cs)
{
    QString host = cs.value(u"Data Source").trimmed();
    QString port;
    // Splits at the last comma: "srv,1433" gives Server=srv and Port=1433, while "srv\inst" has no
    // comma and stays whole.
    const qsizetype comma = host.lastIndexOf(u',');
    if (comma >= 0) {
        port = host.mid(comma + 1).trimmed();
        host = host.left(comma).trimmed();
    }
    if (cs.has(u"Port"))
        port = cs.value(u"Port").trimmed();
    QString target = QStringLiteral("Driver={FreeTDS};") + odbcPart("Server", host);
    if (!port.isEmpty())
        target += odbcPart("Port", port);
    if (cs.has(u"Initial Catalog"))
        target += odbcPart("Database", cs.value(u"Initial Catalog"));
    return target;
}

} // namespace kalvora::data
