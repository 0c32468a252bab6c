#pragma once

#include "print/log/PrintLogEntry.h"
#include "print/log/PrintLogLocation.h"

#include <QDate>

#include <optional>
#include <vector>

namespace kalvora::print {

// Which runs the log window lists: those whose design path contains `design` (all when
// empty), started on a day from `from` to `to` (local dates; an invalid date leaves that end open).
struct PrintLogFilter {
    QString design;
    QDate from;
    QDate to;
};

// The print log database: one row a run, in table print_runs, created on first use. Every
// statement binds its values as parameters. Many processes may write at once: PostgreSQL
// serialises them, SQLite waits up to ten seconds for the file's lock.
class PrintLogStore {
public:
    explicit PrintLogStore(PrintLogLocation location);
    ~PrintLogStore();
    PrintLogStore(const PrintLogStore&) = delete;
    PrintLogStore& operator=(const PrintLogStore&) = delete;

    // Connects and creates the table when missing; false with the driver's message.
    bool open(QString* error);

    // Adds the run as it starts and gives it its id.
    bool begin(PrintLogEntry& entry, QString* error);
    // Writes the run's end (and everything else it holds) into its row.
    bool finish(const PrintLogEntry& entry, QString* error);

    // The runs the filter lets through, oldest first.
    std::optional<std::vector<PrintLogEntry>> list(const PrintLogFilter& filter, QString* error) const;
    // The run with this id; no value (and no error) when there is none.
    std::optional<PrintLogEntry> find(qint64 id, QString* error) const;

private:
    bool createTable(QString* error);

    PrintLogLocation m_location;
    QString m_connection;
    bool m_postgres;
};

} // namespace kalvora::print
