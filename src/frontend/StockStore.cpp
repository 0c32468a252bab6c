/*
 * Performs the program's writes on one connection, each through a freshly prepared statement with
 * bound values. The helpers copy the driver's message into the optional error text and report
 * success as a bool; appendPrintRows wraps the row inserts and the serial update in one
 * transaction.
 */
#include "frontend/StockStore.h"

#include "frontend/SqlTexts.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kalvora::frontend {

namespace {

// The error pointer may be null; then only the bool reports the failure.
bool execute(QSqlQuery& query, QString* error)
{
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

bool prepare(QSqlQuery& query, const QString& statement, QString* error)
{
    if (query.prepare(statement))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// Binds the placeholders that InsertStock and UpdateStock share; the 16-bit serial is bound as an
// int.
void bindItem(QSqlQuery& query, const StockItem& item)
{
    query.bindValue(QStringLiteral(":BARKOD"), item.barkod);
    query.bindValue(QStringLiteral(":KOD"), item.kod);
    query.bindValue(QStringLiteral(":ACIKLAMA"), item.aciklama);
    query.bindValue(QStringLiteral(":FIYAT"), item.fiyat);
    query.bindValue(QStringLiteral(":SERI"), int(item.seriNo));
}

} // namespace

StockStore::StockStore(QSqlDatabase db) : m_db(std::move(db)) {}

bool StockStore::insertItem(const StockItem& item, QString* error)
{
    QSqlQuery query(m_db);
    if (!prepare(query, sql::InsertStock, error))
        return false;
    bindItem(query, item);
    return execute(query, error);
}

bool StockStore::updateItem(const QVariant& id, const StockItem& item, QString* error)
{
    QSqlQuery query(m_db);
    if (!prepare(query, sql::UpdateStock, error))
        return false;
    bindItem(query, item);
    query.bindValue(QStringLiteral(":IDSI"), id);
    return execute(query, error);
}

bool StockStore::insertRow(const PrintRow& row, QString* error)
{
    QSqlQuery query(m_db);
    if (!prepare(query, sql::InsertPrintRow, error))
        return false;
    query.bindValue(QStringLiteral(":BARKOD"), row.barkod);
    query.bindValue(QStringLiteral(":KOD"), row.kod);
    query.bindValue(QStringLiteral(":ACIKLAMA"), row.aciklama);
    query.bindValue(QStringLiteral(":SERI"), row.seri);
    query.bindValue(QStringLiteral(":PARTI"), int(row.parti));
    query.bindValue(QStringLiteral(":TARIH"), row.tarih);
    query.bindValue(QStringLiteral(":OPTIKBARKODTUM"), row.optikBarkodTum);
    query.bindValue(QStringLiteral(":OPTTIKYAZITUM"), row.optikYaziTum);
    return execute(query, error);
}

bool StockStore::updateSerial(const QString& barkod, qint16 serial, QString* error)
{
    QSqlQuery query(m_db);
    if (!prepare(query, sql::UpdateSerial, error))
        return false;
    query.bindValue(QStringLiteral(":SERINO"), int(serial));
    query.bindValue(QStringLiteral(":BARKOD"), barkod);
    return execute(query, error);
}

bool StockStore::appendPrintRows(const std::vector<PrintRow>& rows, std::optional<qint16> lastSerial, QString* error)
{
    if (!m_db.transaction()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    bool ok = true;
    // The first failed insert stops the loop, and its message stays in error.
    for (const PrintRow& row : rows) {
        if (!(ok = insertRow(row, error)))
            break;
    }
    // The serial is stored against the first row's barcode; rows from BuildPrintRows all carry the
    // same one. With no rows, nothing is updated.
    if (ok && lastSerial && !rows.empty())
        ok = updateSerial(rows.front().barkod, *lastSerial, error);
    // A failed commit is the only case where the message still has to be taken from the
    // connection; any earlier failure has already filled it.
    if (ok && m_db.commit())
        return true;
    if (ok && error)
        *error = m_db.lastError().text();
    // Every failure after the transaction started ends here, so neither the rows nor the serial
    // remain.
    m_db.rollback();
    return false;
}

bool StockStore::deletePrintList(QString* error)
{
    QSqlQuery query(m_db);
    if (!prepare(query, sql::DeletePrintList, error))
        return false;
    return execute(query, error);
}

} // namespace kalvora::frontend
