#pragma once

#include "script/ScriptContext.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kalvora::data {

class Records;

// The records of a query over a data source, walked first to last. The records are read
// forward through the driver's cursor, one at a time, so a run holds the same memory for ten
// records as for a million; the record count comes from a count query over the same
// statement, and going back to the first record runs the statement again. A statement the
// count query cannot wrap (a procedure call, a PRAGMA) is read whole when the data set opens.
// File sources are read from their files into an in-memory database at every opening.
// It is the record interface of the expressions: DATA.name, SAYACDATA and field formatting
// read the current record through it.
class DataSet final : public script::ScriptRecord {
public:
    DataSet();
    ~DataSet() override;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // The source and the query (the lines of the query joined by line breaks).
    QString connectionString;
    QString commandText;
    // A filter condition (see QueryText.h) applied while `filtered` is on.
    QString filter;
    bool filtered = false;
    // Field names separated by ';' by which the records are ordered; empty keeps the query's order.
    QString indexFieldNames;
    // The folder against which a relative file in the connection string is read.
    QString baseFolder;

    // Closes, then opens the source and runs the query; on failure returns false with the
    // driver's message and stays closed. Positioned on the first record.
    bool open(QString* error);
    void close();
    bool isOpen() const { return m_open; }

    QStringList fieldNames() const { return m_fields; }
    // The tables of the open source (sheets and text files included).
    QStringList tableNames() const { return m_tables; }
    qint64 recordCount() const;

    // Back on the first record; false with the driver's message when the statement cannot run
    // again, and the data set is then at its end.
    bool first(QString* error = nullptr);
    void next();
    // Past the last record (also when there is none).
    bool eof() const;

    // The value of a field of the current record, or an invalid QVariant (no record, no field).
    QVariant value(QStringView field) const;
    int fieldIndex(QStringView field) const;

    std::optional<script::FieldValue> field(QStringView name) const override;
    qint64 recordNo() const override { return m_current + 1; }

private:
    bool startRecords(QString* error);

    QString m_connectionName;
    bool m_open = false;
    QStringList m_fields;
    QStringList m_tables;
    std::unique_ptr<Records> m_records; // runs on the connection: gone before it closes
    qint64 m_current = 0;
};

// The text a data set shows for a value: whole numbers and texts as they are, real numbers
// with up to 15 significant digits, dates as ISO dates, null as empty.
QString displayText(const QVariant& value);

} // namespace kalvora::data
