// Delimited text files from arbitrary bytes: the first byte chooses separator, decimal
// separator, header and Unicode flags; the rest is the file. The table is then loaded into an
// in-memory SQLite database as a text source would be. Nothing may crash, hang or grow
// without bound.
#include "data/CsvReader.h"
#include "data/MemoryTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstddef>
#include <cstdint>

using namespace kalvora::data;

namespace {

CsvOptions optionsFrom(std::uint8_t bits)
{
    static constexpr char16_t separators[] = {u',', u';', u'\t', u'|'};
    CsvOptions options;
    options.separator = separators[bits & 3];
    options.decimalSeparator = (bits & 4) ? u'.' : u',';
    options.header = (bits & 8) != 0;
    options.unicode = (bits & 16) != 0;
    return options;
}

QSqlDatabase& memoryDatabase()
{
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("csv-fuzz"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        d.open();
        return d;
    }();
    return db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const CsvOptions options = optionsFrom(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const CsvTable table = readCsv(bytes, options);
    for (const QStringList& row : table.rows)
        if (row.size() != table.fields.size())
            __builtin_trap();
    QSqlDatabase& db = memoryDatabase();
    QString error;
    loadMemoryTable(db, QStringLiteral("t"), table, options.decimalSeparator, &error);
    QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS [t]"));
    return 0;
}
