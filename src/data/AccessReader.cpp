/*
 * Reads every user table of an Access database through mdbtools into ValueTables. readAccess opens
 * the file and catalog, sets the date format that valueOf parses, and reads each non-system table.
 * readTable binds up to MaxTableColumns columns to text buffers and fetches rows while they fit
 * within MaxTableCells. valueOf turns each bound text into a typed QVariant. Tables whose columns
 * could not be read are dropped, and a file that cannot be opened gives nullopt with a message.
 */
#include "data/AccessReader.h"

#include <QDateTime>
#include <QFile>

#include <mdbtools.h>

#include <memory>
#include <vector>

namespace kalvora::data {

namespace {

// These deleters let unique_ptr release the handle and table definition on every return path.
struct MdbCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableCloser {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

// One bound column: libmdb writes the current row's text into `buffer`, its length into `length`.
struct Binding {
    int type = 0;
    std::vector<char> buffer = std::vector<char>(MDB_BIND_SIZE + 1);
    int length = 0;
};

QVariant valueOf(const Binding& b)
{
    // An empty value, and any OLE, binary or complex column, becomes a null QVariant, except a
    // boolean, which becomes false.
    if (b.length <= 0 || b.type == MDB_OLE || b.type == MDB_BINARY || b.type == MDB_COMPLEX)
        return b.type == MDB_BOOL ? QVariant(false) : QVariant();
    // The length is clamped to MDB_BIND_SIZE, so text is never read past the bound area.
    const QString text = QString::fromUtf8(b.buffer.data(), qMin(b.length, int(MDB_BIND_SIZE)));
    switch (b.type) {
    // Only "1", after trimming, is true; any other text is false.
    case MDB_BOOL: return text.trimmed() == u"1";
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return text.toLongLong();
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: return text.toDouble();
    case MDB_DATETIME: {
        // The pattern matches the format set in readAccess. A value at exactly 00:00:00 becomes a
        // QDate alone. Text that fails to parse gives an invalid QDateTime, since its time is not
        // midnight.
        const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return when.time() == QTime(0, 0) ? QVariant(when.date()) : QVariant(when);
    }
    default: return text;
    }
}

ValueTable readTable(MdbCatalogEntry* entry)
{
    ValueTable out;
    out.name = QString::fromUtf8(entry->object_name);
    std::unique_ptr<MdbTableDef, TableCloser> table(mdb_read_table(entry));
    // On failure the table keeps its name but has no fields, which makes readAccess drop it.
    if (!table || !mdb_read_columns(table.get()))
        return out;
    // Columns past MaxTableColumns are neither listed nor bound.
    const unsigned columns = qMin(table->num_cols, unsigned(MaxTableColumns));
    std::vector<Binding> bindings(columns);
    for (unsigned i = 0; i < columns; ++i) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        out.fields.append(QString::fromUtf8(column->name));
        bindings[i].type = column->col_type;
        // The bind call takes i + 1 for column i. From then on each fetch rewrites that binding's
        // buffer and length.
        mdb_bind_column(table.get(), int(i + 1), bindings[i].buffer.data(), &bindings[i].length);
    }
    // The table is rewound before the first fetch.
    mdb_rewind_table(table.get());
    // A row is kept only while (rows + 1) × columns stays within MaxTableCells. The first row that
    // would pass the limit is fetched, discarded, and ends the reading.
    while (mdb_fetch_row(table.get()) && qint64(out.rows.size() + 1) * columns <= MaxTableCells) {
        QList<QVariant> row;
        row.reserve(columns);
        // Values follow the binding order, which is the order of out.fields.
        for (const Binding& b : bindings)
            row.append(valueOf(b));
        out.rows.append(std::move(row));
    }
    return out;
}

} // namespace

std::optional<QList<ValueTable>> readAccess(const QString& path, QString* error)
{
    // The path is converted to the local file-name encoding that mdb_open takes.
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE)) {
        if (error)
            *error = QStringLiteral("%1: Access dosyası okunamadı").arg(path);
        return std::nullopt;
    }
    // This must be set before any table is read, because valueOf parses exactly this layout.
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    QList<ValueTable> tables;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        // Catalog entries that are not tables, and system tables, are skipped.
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
            continue;
        ValueTable table = readTable(entry);
        // Tables without fields are left out of the result.
        if (!table.fields.isEmpty())
            tables.append(std::move(table));
    }
    return tables;
}

} // namespace kalvora::data
