#pragma once

// Small real data sources for the data and printing tests: an SQLite file, the same rows as a
// CSV file, and an ODBC DSN (unixODBC + the SQLite ODBC driver) on the SQLite file.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace kalvora::test {

struct SampleRow {
    QString code;
    QString name;
    qint64 repeat;
    double price;
};

inline std::vector<SampleRow> sampleRows()
{
    return {{QStringLiteral("A1"), QStringLiteral("Elma"), 2, 2.5},
            {QStringLiteral("B2"), QStringLiteral("O'Neil"), 0, 10.25},
            {QStringLiteral("C3"), QStringLiteral("x') OR (1=1"), 1, 3.0}};
}

// Writes table URUNLER (KOD, AD, TEKRAR, FIYAT) with `rows` into a new SQLite file.
inline void writeSqlite(const QString& path, const std::vector<SampleRow>& rows = sampleRows())
{
    QFile::remove(path);
    const QString name = QStringLiteral("sample-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE URUNLER (KOD TEXT, AD TEXT, TEKRAR INTEGER, FIYAT REAL)"));
        q.prepare(QStringLiteral("INSERT INTO URUNLER VALUES (?, ?, ?, ?)"));
        db.transaction();
        for (const SampleRow& r : rows) {
            q.bindValue(0, r.code);
            q.bindValue(1, r.name);
            q.bindValue(2, r.repeat);
            q.bindValue(3, r.price);
            q.exec();
        }
        db.commit();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The same rows as a CSV file with ';' separators and ',' decimals.
inline void writeCsv(const QString& path, const std::vector<SampleRow>& rows = sampleRows())
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray text = "KOD;AD;TEKRAR;FIYAT\r\n";
    for (const SampleRow& r : rows) {
        QString price = QString::number(r.price, 'g', 15).replace(u'.', u',');
        QString name = r.name;
        name.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text += QStringLiteral("%1;\"%2\";%3;%4\r\n").arg(r.code, name).arg(r.repeat).arg(price).toUtf8();
    }
    file.write(text);
}

// Writes an odbc.ini with DSN `dsn` on the SQLite file and points unixODBC at it.
inline void writeOdbcDsn(const QString& iniPath, const QString& dsn, const QString& sqliteFile)
{
    QFile file(iniPath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\n").arg(dsn, sqliteFile).toUtf8());
    file.close();
    qputenv("ODBCINI", iniPath.toLocal8Bit());
}

} // namespace kalvora::test
