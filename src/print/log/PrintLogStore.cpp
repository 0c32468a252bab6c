/*
 * Keeps one row per print run in table print_runs through Qt SQL, on PostgreSQL or SQLite. The
 * Columns array drives every statement: values() lays out an entry's fields in that order,
 * createTable derives each column's type from the values of a default entry, begin inserts and
 * finish updates by id, and list and find select id plus the same columns, which entryOf reads
 * back by position. Each store owns one named connection; open must succeed before any other call,
 * and the destructor closes it. A run is written twice: begin as it starts, which fills in its id,
 * then finish with its end.
 */
#include "print/log/PrintLogStore.h"

#include "data/Credentials.h"
#include "data/SourceConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <atomic>

namespace kalvora::print {

namespace {

// The columns after `id`, in the order values() gives them. The counters of the first and last
// label are kept for whoever reads the table; the log reads the labels back from
// first_label_no and records.
constexpr const char* Columns[] = {"started_at",        "finished_at",     "user_name",     "host",
                                   "design_path",       "design_sha256",   "printer",       "printer_settings",
                                   "pdf_file",          "label_count",     "repeat_count",  "repeat_field",
                                   "start_row",         "start_column",    "source_kind",   "source_connection",
                                   "source_query",      "first_label_no",  "records",       "labels_printed",
                                   "first_sequence_no", "first_record_no", "last_label_no", "last_sequence_no",
                                   "last_record_no",    "outcome",         "outcome_label", "message",
                                   "reprint_of",        "reprint_from",    "reprint_to"};
// values() must give exactly this many values in the same order; createTable indexes the kinds
// with it. Adding a column means changing Columns, values() and entryOf together.
constexpr int ColumnCount = int(std::size(Columns));

// A name's position is the integer value of RunOutcome: values() indexes this array with
// int(e.outcome), and outcomeOf casts the position back.
constexpr const char* OutcomeNames[] = {"running", "completed", "cancelled", "failed"};

QString timeText(const QDateTime& time)
{
    // UTC ISO text with milliseconds has a fixed layout, so the text comparisons in list() order
    // times the way the clock does. An invalid time, such as the end of a run still going, is
    // written as no text.
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QVariantList values(const PrintLogEntry& e)
{
    const qint64 n = e.labels.size();
    // A run with no labels writes zeros from default PlannedLabel values into the first and last
    // counter columns.
    const PlannedLabel first = n > 0 ? e.labels.at(0) : PlannedLabel{};
    const PlannedLabel last = n > 0 ? e.labels.at(n - 1) : PlannedLabel{};
    // Same order as Columns; begin and finish bind these values by position, one per placeholder.
    return {timeText(e.startedAt),
            timeText(e.finishedAt),
            e.user,
            e.host,
            e.designPath,
            e.designSha256,
            e.printer,
            e.printerSettings,
            e.pdfFile,
            e.labelCount,
            e.repeatCount,
            e.repeatField,
            e.startRow,
            e.startColumn,
            e.sourceKind,
            e.sourceConnection,
            e.sourceQuery,
            e.labels.firstLabelNo,
            e.labels.spansText(),
            n,
            first.sequenceNo,
            first.recordNo,
            last.labelNo,
            last.sequenceNo,
            last.recordNo,
            QString::fromLatin1(OutcomeNames[int(e.outcome)]),
            e.outcomeLabel,
            e.message,
            e.reprintOf,
            e.reprintFrom,
            e.reprintTo};
}

int column(const char* name)
{
    // The returned position counts the id that every SELECT here puts first. An unknown name gives
    // -1, and q.value(-1) yields an invalid QVariant.
    for (int i = 0; i < ColumnCount; ++i)
        if (qstrcmp(Columns[i], name) == 0)
            return i + 1; // after id
    return -1;
}

RunOutcome outcomeOf(const QString& name)
{
    for (int i = 0; i < int(std::size(OutcomeNames)); ++i)
        if (name == QLatin1String(OutcomeNames[i]))
            return RunOutcome(i);
    // A name that is not one of the four falls back to Running.
    return RunOutcome::Running;
}

// Expects a row of the shape "id, columnList()". The labels are rebuilt only from first_label_no
// and records; the first and last counter columns are not read back.
PrintLogEntry entryOf(const QSqlQuery& q)
{
    auto v = [&q](const char* name) { return q.value(column(name)); };
    PrintLogEntry e;
    e.id = q.value(0).toLongLong();
    e.startedAt = QDateTime::fromString(v("started_at").toString(), Qt::ISODateWithMs);
    e.finishedAt = QDateTime::fromString(v("finished_at").toString(), Qt::ISODateWithMs);
    e.user = v("user_name").toString();
    e.host = v("host").toString();
    e.designPath = v("design_path").toString();
    e.designSha256 = v("design_sha256").toString();
    e.printer = v("printer").toString();
    e.printerSettings = v("printer_settings").toString();
    e.pdfFile = v("pdf_file").toString();
    e.labelCount = v("label_count").toInt();
    e.repeatCount = v("repeat_count").toInt();
    e.repeatField = v("repeat_field").toString();
    e.startRow = v("start_row").toInt();
    e.startColumn = v("start_column").toInt();
    e.sourceKind = v("source_kind").toString();
    e.sourceConnection = v("source_connection").toString();
    e.sourceQuery = v("source_query").toString();
    e.labels.firstLabelNo = v("first_label_no").toLongLong();
    // Records text that does not parse leaves the run with no spans rather than failing the whole
    // list.
    e.labels.spans = LabelPlan::parseSpans(v("records").toString()).value_or(std::vector<RecordSpan>{});
    e.outcome = outcomeOf(v("outcome").toString());
    e.outcomeLabel = v("outcome_label").toLongLong();
    e.message = v("message").toString();
    e.reprintOf = v("reprint_of").toLongLong();
    e.reprintFrom = v("reprint_from").toLongLong();
    e.reprintTo = v("reprint_to").toLongLong();
    return e;
}

QString columnList()
{
    QStringList names;
    for (const char* name : Columns)
        names << QLatin1String(name);
    // Same order as Columns, so it matches both the placeholders of the bound values and the
    // positions column() gives.
    return names.join(QStringLiteral(", "));
}

bool fail(const QSqlQuery& q, QString* error)
{
    if (error)
        *error = q.lastError().text();
    // Always false, so it can end a `q.exec() ||` chain while leaving the driver's text in `error`
    // when the caller asked for it.
    return false;
}

// Runs a statement; its values, if any, bound as parameters (PostgreSQL prepares no DDL).
bool run(QSqlQuery& q, const QString& sql, const QVariantList& bound, QString* error)
{
    if (bound.isEmpty())
        return q.exec(sql) || fail(q, error);
    if (!q.prepare(sql))
        return fail(q, error);
    // Positional binding: the n-th value fills the n-th "?" in the statement.
    for (const QVariant& value : bound)
        q.addBindValue(value);
    return q.exec() || fail(q, error);
}

QString nextConnectionName()
{
    // The atomic counter gives each store its own connection name, such as "kalvora-print-log-1",
    // so two stores, even on different threads, never replace each other's QSqlDatabase
    // connection.
    static std::atomic<int> counter{0};
    return QStringLiteral("kalvora-print-log-%1").arg(++counter);
}

} // namespace

// The backend is fixed once here: a non-empty server string means PostgreSQL.
PrintLogStore::PrintLogStore(PrintLogLocation location)
    : m_location(std::move(location)), m_connection(nextConnectionName()), m_postgres(!m_location.server.isEmpty())
{}

PrintLogStore::~PrintLogStore()
{
    // The connection exists only once open() has got as far as adding it; a store never opened has
    // nothing to close.
    if (QSqlDatabase::contains(m_connection))
        data::closeSource(m_connection);
}

bool PrintLogStore::open(QString* error)
{
    if (m_postgres) {
        // The password kept in the user's credential store is joined to the server string only
        // here, so it is never part of the location.
        const QString conString = data::CredentialStore(data::CredentialStore::userFile()).join(m_location.server);
        if (!data::openSource(conString, m_connection, error))
            return false;
    } else {
        // The folder is created first because SQLite does not create missing parent folders when
        // it opens the file.
        QDir().mkpath(QFileInfo(m_location.sqliteFile).absolutePath());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_location.sqliteFile);
        // 10000 ms: a writer waits up to ten seconds for another process's lock before the
        // statement fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
            return false;
        }
    }
    // Two processes may create the table at the same moment; the loser finds it made.
    return createTable(nullptr) || createTable(error);
}

bool PrintLogStore::createTable(QString* error)
{
    QStringList columns{m_postgres ? QStringLiteral("id BIGSERIAL PRIMARY KEY")
                                   : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")};
    // Each column's type follows the value it is given: texts, else whole numbers.
    const QVariantList kinds = values(PrintLogEntry{});
    // For example started_at gets a QString from timeText and becomes TEXT, while label_count gets
    // a number and becomes BIGINT; any value that is not a QString becomes BIGINT.
    for (int i = 0; i < ColumnCount; ++i)
        columns << QStringLiteral("%1 %2").arg(QLatin1String(Columns[i]), kinds[i].typeId() == QMetaType::QString
                                                                              ? QStringLiteral("TEXT")
                                                                              : QStringLiteral("BIGINT"));
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // IF NOT EXISTS leaves an existing table as it is, whatever its columns are.
    return run(q, QStringLiteral("CREATE TABLE IF NOT EXISTS print_runs (%1)").arg(columns.join(QStringLiteral(", "))),
               {}, error);
}

bool PrintLogStore::begin(PrintLogEntry& entry, QString* error)
{
    QStringList marks;
    // One "?" for each column, matching the values() bound below.
    for (int i = 0; i < ColumnCount; ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // RETURNING makes the insert give back a result row holding the new id, read by next() below.
    const QString sql =
        QStringLiteral("INSERT INTO print_runs (%1) VALUES (%2) RETURNING id").arg(columnList(), marks.join(u','));
    if (!run(q, sql, values(entry), error))
        return false;
    // An insert that gives back no row counts as a failure, with the query's last error.
    if (!q.next())
        return fail(q, error);
    // The id is written into the caller's entry; finish needs it to find the row.
    entry.id = q.value(0).toLongLong();
    return true;
}

bool PrintLogStore::finish(const PrintLogEntry& entry, QString* error)
{
    QStringList sets;
    for (const char* name : Columns)
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(name));
    QSqlQuery q(QSqlDatabase::database(m_connection));
    return run(q, QStringLiteral("UPDATE print_runs SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))),
               values(entry) << entry.id, error);
}

std::optional<std::vector<PrintLogEntry>> PrintLogStore::list(const PrintLogFilter& filter, QString* error) const
{
    // "1 = 1" keeps the WHERE clause valid when no filter applies, and lets every other condition
    // join with AND.
    QStringList where{QStringLiteral("1 = 1")};
    QVariantList bound;
    if (!filter.design.isEmpty()) {
        where << QStringLiteral("design_path LIKE ?");
        // The % on both sides makes the design filter match anywhere in the stored path.
        bound << QStringLiteral("%") + filter.design + QStringLiteral("%");
    }
    if (filter.from.isValid()) {
        where << QStringLiteral("started_at >= ?");
        // The start of the `from` day in local time, turned into the same UTC text the rows hold.
        bound << timeText(filter.from.startOfDay());
    }
    if (filter.to.isValid()) {
        where << QStringLiteral("started_at < ?");
        // The end is exclusive at the next day's local midnight, so the whole `to` day is
        // included: from = to = one date covers exactly that day.
        bound << timeText(filter.to.addDays(1).startOfDay());
    }
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // Ids only grow, so ORDER BY id gives the oldest runs first.
    const QString sql = QStringLiteral("SELECT id, %1 FROM print_runs WHERE %2 ORDER BY id")
                            .arg(columnList(), where.join(QStringLiteral(" AND ")));
    if (!run(q, sql, bound, error))
        return std::nullopt;
    std::vector<PrintLogEntry> entries;
    while (q.next())
        entries.push_back(entryOf(q));
    return entries;
}

std::optional<PrintLogEntry> PrintLogStore::find(qint64 id, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    if (!run(q, QStringLiteral("SELECT id, %1 FROM print_runs WHERE id = ?").arg(columnList()), {id}, error))
        return std::nullopt;
    // No matching row gives no value and leaves `error` untouched.
    if (!q.next())
        return std::nullopt;
    return entryOf(q);
}

} // namespace kalvora::print
