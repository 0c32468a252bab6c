/*
 * Fills the in-memory database from a file source. Text sources go to their own loader. Every
 * other kind is read into value tables by the reader for that kind, and each table is loaded in
 * turn. A kind without a reader gives an empty list, so it loads nothing and still succeeds.
 */
#include "data/FileSource.h"

#include "data/AccessReader.h"
#include "data/DbaseReader.h"
#include "data/MemoryTable.h"
#include "data/ParadoxReader.h"
#include "data/TextSource.h"
#include "data/XlsReader.h"
#include "data/XlsxReader.h"

#include <QFile>

namespace kalvora::data {

namespace {

bool firstRowIsHeader(const script::ConnectionString& cs)
{
    const script::ConnectionString extended = script::ConnectionString::parse(cs.value(u"Extended Properties"));
    const QString hdr = extended.value(u"HDR").trimmed();
    // HDR is treated as a header unless it says NO, in any case. A missing value, "Yes" or any
    // other text keeps the first row as names.
    return hdr.isEmpty() || hdr.compare(u"NO", Qt::CaseInsensitive) != 0;
}

std::optional<QList<ValueTable>> readWorkbook(const QString& path, bool header, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // A zip signature marks an .xlsx file, which is parsed from its bytes. Any other file is
    // closed and read by path as .xls.
    if (file.peek(4) == QByteArrayView("PK\x03\x04"))
        return readXlsx(file.readAll(), header, error);
    file.close();
    return readXls(path, header, error);
}

std::optional<QList<ValueTable>> readTables(const script::ConnectionString& cs, SourceKind kind, QString* error)
{
    const QString path = cs.value(u"Data Source");
    switch (kind) {
    case SourceKind::Excel: return readWorkbook(path, firstRowIsHeader(cs), error);
    case SourceKind::Dbase: return readDbaseSource(path, error);
    case SourceKind::Paradox: return readParadoxSource(path, error);
    case SourceKind::Access: return readAccess(path, error);
    default: return QList<ValueTable>();
    }
}

} // namespace

bool isFileSource(SourceKind kind)
{
    return kind == SourceKind::TextFiles || kind == SourceKind::Excel || kind == SourceKind::Dbase
           || kind == SourceKind::Paradox || kind == SourceKind::Access;
}

bool loadFileSource(QSqlDatabase& db, const script::ConnectionString& cs, SourceKind kind, QString* error)
{
    if (kind == SourceKind::TextFiles)
        return loadTextSource(db, textSourceOf(cs), error);
    const auto tables = readTables(cs, kind, error);
    if (!tables)
        return false;
    // Loading stops at the first table that fails, and the tables loaded before it stay in the
    // database.
    for (const ValueTable& table : *tables)
        if (!loadValueTable(db, table, error))
            return false;
    return true;
}

} // namespace kalvora::data
