#pragma once

// A small SQLite file for a test's data source: one table, its rows bound value by value.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

#include <vector>

namespace kalvora::test {

// Makes the table with `create` in the SQLite file `path` and runs `insert` once a row, each
// value of the row bound to the next '?'.
inline void writeSqliteTable(const QString& path, const QString& create, const QString& insert,
                             const std::vector<QVariantList>& rows)
{
    const QString connection = QStringLiteral("test-table-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(create)) << query.lastError().text().toStdString();
        for (const QVariantList& row : rows) {
            ASSERT_TRUE(query.prepare(insert)) << query.lastError().text().toStdString();
            for (const QVariant& value : row)
                query.addBindValue(value);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace kalvora::test
