/*
 * Reads a binary workbook through libfreexl. readXls opens the file and walks the sheets by index.
 * It makes each sheet the active worksheet and lets readActiveSheet pull its cells one at a time.
 * Cells are converted with valueOf, and tableFromGrid shapes each table. The handle is held in a
 * unique_ptr with freexl_close as its deleter, so it is closed when book goes out of scope.
 */
#include "data/XlsReader.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

#include <memory>

namespace kalvora::data {

namespace {

struct FreexlCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, FreexlCloser>;

QVariant valueOf(const FreeXL_CellValue& cell)
{
    // Only text-typed cells carry text_value. Date, date-time and time cells are parsed from that
    // text with the fixed patterns below.
    const QString text = cell.type >= FREEXL_CELL_TEXT ? QString::fromUtf8(cell.value.text_value) : QString();
    switch (cell.type) {
    case FREEXL_CELL_INT: return qint64(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return text;
    case FREEXL_CELL_DATE: return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    case FREEXL_CELL_DATETIME: return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FREEXL_CELL_TIME: return QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    // Empty or unknown cell types give an invalid QVariant, which tableFromGrid treats as blank.
    default: return {};
    }
}

QList<QList<QVariant>> readActiveSheet(const void* book)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    QList<QList<QVariant>> grid;
    // A sheet whose dimensions cannot be read yields an empty grid, so its table has no rows.
    if (freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return grid;
    // Columns past MaxTableColumns are never fetched. The cell check then uses the reduced width:
    // 3000 rows × 1024 columns = 3,072,000 > 2,097,152, so such a sheet comes back empty.
    const unsigned short used = columns < MaxTableColumns ? columns : MaxTableColumns;
    if (qint64(rows) * used > MaxTableCells)
        return grid;
    for (unsigned int r = 0; r < rows; ++r) {
        QList<QVariant> row(used);
        for (unsigned short c = 0; c < used; ++c) {
            FreeXL_CellValue cell{};
            // A cell that cannot be fetched stays as a null QVariant.
            if (freexl_get_cell_value(book, r, c, &cell) == FREEXL_OK)
                row[c] = valueOf(cell);
        }
        grid.append(std::move(row));
    }
    return grid;
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

std::optional<QList<ValueTable>> readXls(const QString& path, bool header, QString* error)
{
    const void* raw = nullptr;
    const int status = freexl_open(QFile::encodeName(path).constData(), &raw);
    Workbook book(raw);
    unsigned int sheets = 0;
    if (status != FREEXL_OK || freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        fail(error, QStringLiteral("%1: Excel dosyası okunamadı (%2)").arg(path).arg(status));
        return std::nullopt;
    }
    QList<ValueTable> tables;
    // At most 256 sheets are read. The counter is an unsigned short.
    for (unsigned short i = 0; i < sheets && i < 256; ++i) {
        const char* name = nullptr;
        // A sheet whose name or selection fails is skipped silently rather than failing the
        // workbook.
        if (freexl_get_worksheet_name(raw, i, &name) != FREEXL_OK
            || freexl_select_active_worksheet(raw, i) != FREEXL_OK)
            continue;
        tables.append(tableFromGrid(QString::fromUtf8(name) + u'$', readActiveSheet(raw), header));
    }
    return tables;
}

} // namespace kalvora::data
