#pragma once

// The writes of Pravento: stock items, print-list rows and the last serial of an item.

#include "frontend/PrintListRules.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace kalvora::frontend {

struct StockItem {
    QString barkod;
    QString kod;
    QString aciklama;
    double fiyat = 0;
    qint16 seriNo = 0;
};

class StockStore {
public:
    explicit StockStore(QSqlDatabase db);

    bool insertItem(const StockItem& item, QString* error);
    bool updateItem(const QVariant& id, const StockItem& item, QString* error);

    // Appends the rows and, when `lastSerial` is given, stores it as the item's last serial, all
    // in one transaction: on failure nothing is written.
    bool appendPrintRows(const std::vector<PrintRow>& rows, std::optional<qint16> lastSerial, QString* error);

    bool deletePrintList(QString* error);

private:
    bool insertRow(const PrintRow& row, QString* error);
    bool updateSerial(const QString& barkod, qint16 serial, QString* error);

    QSqlDatabase m_db;
};

} // namespace kalvora::frontend
