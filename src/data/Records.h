#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace kalvora::data {

// The records of a data set's statement, walked forward from the first.
class Records {
public:
    virtual ~Records() = default;
    // Back on the first record; false with the driver's message when the statement cannot run
    // again (the walk is then at its end).
    virtual bool first(QString* error) = 0;
    virtual void next() = 0;
    // Past the last record (also when there is none).
    virtual bool atEnd() const = 0;
    // A column of the current record; only while not at the end.
    virtual QVariant value(int column) const = 0;
    virtual qint64 count() const = 0;
};

// Through the driver's forward-only cursor: one record in memory at a time, whatever the
// number of records; going back to the first runs the statement again. `query` has run and
// stands before its first record; `count` is what the statement's count query gave.
std::unique_ptr<Records> cursorRecords(QSqlQuery query, qint64 count);

// Every record read into memory at once, for statements that cannot be counted.
std::unique_ptr<Records> heldRecords(QSqlQuery& query);

} // namespace kalvora::data
