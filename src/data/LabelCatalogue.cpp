/*
 * Opens a label-stock catalogue as a named Qt SQL connection and answers lookups from its
 * ETIKETLER table. open() either opens the SQLite file read-only or, for an Access file, creates
 * an in-memory SQLite database and copies ETIKETLER into it. It then rejects the catalogue if any
 * expected column is absent. The object keeps only the connection name, and each query method
 * looks the connection up by that name. Each method runs one prepared statement through run() with
 * the sheet limit bound and turns the rows into LabelStock values with stockOf(). A failed query
 * gives an empty result and stores its message in m_error.
 */
#include "data/LabelCatalogue.h"

#include "data/AccessReader.h"
#include "data/MemoryTable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace kalvora::data {

namespace {

// The table every query reads. Access tables are matched against it in any letter case, while the
// SQL text below names it literally.
constexpr char Table[] = "ETIKETLER";
// Appended after WHERE or AND in every query, with its leading space. The comparison is strict, so
// under the default 1000 mm limit a sheet exactly 1000 mm wide is left out.
constexpr char LimitClause[] = " SAYFAGENISLIGI < :GENISLIK AND SAYFAYUKSEKLIGI < :YUKSEKLIK";
// How far a size typed into the search may be from the stock's label size, in millimetres.
constexpr double SizeTolerance = 1.0;

// Each catalogue gets its own connection name, so two catalogues open at once never share or
// replace one Qt connection.
QString newConnectionName()
{
    return QStringLiteral("etiket-katalog-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The suffix is lower-cased first, so "Etiket.MDB" counts as Access; a missing or other suffix
// means SQLite.
bool isAccessFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"mdb" || suffix == u"accdb";
}

bool loadAccess(QSqlDatabase& db, const QString& path, QString* error)
{
    const auto tables = readAccess(path, error);
    if (!tables)
        return false;
    // Only the first table named ETIKETLER in any letter case is copied into the in-memory
    // database; the other tables that were read are dropped.
    for (const ValueTable& table : *tables) {
        if (table.name.compare(QLatin1String(Table), Qt::CaseInsensitive) == 0)
            return loadValueTable(db, table, error);
    }
    *error = path + QStringLiteral(": no table ETIKETLER");
    return false;
}

QStringList missingColumns(const QSqlDatabase& db)
{
    const QSqlRecord record = db.record(QLatin1String(Table));
    QStringList missing;
    // A column counts as present under its plain name or wrapped in double quotes. The result
    // lists the absent ones in labelCatalogueColumns() order and is empty when all are there.
    for (const QString& column : labelCatalogueColumns()) {
        // Access catalogues name the last column with its double quotes.
        if (record.indexOf(column) < 0 && record.indexOf(u'"' + column + u'"') < 0)
            missing << column;
    }
    return missing;
}

LabelStock stockOf(const QSqlQuery& q)
{
    const QSqlRecord r = q.record();
    auto real = [&](const char* name) { return r.value(QLatin1String(name)).toDouble(); };
    auto whole = [&](const char* name) { return r.value(QLatin1String(name)).toInt(); };
    LabelStock s;
    s.FIRMA = r.value(QStringLiteral("FIRMA")).toString();
    s.ADI = r.value(QStringLiteral("ADI")).toString();
    s.SAYFAGENISLIGI = real("SAYFAGENISLIGI");
    s.SAYFAYUKSEKLIGI = real("SAYFAYUKSEKLIGI");
    s.SUTUN = whole("SUTUN");
    s.SATIR = whole("SATIR");
    s.SOLBOSLUK = real("SOLBOSLUK");
    s.USTBOSLUK = real("USTBOSLUK");
    s.SATIRARASI = real("SATIRARASI");
    s.SUTUNARASI = real("SUTUNARASI");
    s.ShapeType = whole("ShapeType");
    s.GENISLIK = real("GENISLIK");
    s.YUKSEKLIK = real("YUKSEKLIK");
    s.EllipseWidth = real("EllipseWidth");
    return s;
}

// A size typed as "70x37", "70 X 37" or "63,5*38,1": width and height.
std::optional<std::pair<double, double>> typedSize(const QString& text)
{
    // Each number is digits with an optional fraction after '.' or ','. The separator may be x, X,
    // × or *, with spaces around it. The whole text must match, so "70x37mm" is searched as a name
    // instead.
    static const QRegularExpression size(QStringLiteral(R"(^\s*(\d+(?:[.,]\d+)?)\s*[xX×*]\s*(\d+(?:[.,]\d+)?)\s*$)"));
    const QRegularExpressionMatch m = size.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // A comma becomes a point before conversion: "63,5*38,1" yields 63.5 and 38.1.
    auto number = [&](int i) { return m.captured(i).replace(u',', u'.').toDouble(); };
    return std::pair{number(1), number(2)};
}

} // namespace

// The columns open() requires, built once and returned by reference.
const QStringList& labelCatalogueColumns()
{
    static const QStringList columns = {QStringLiteral("NUMARA"),         QStringLiteral("TUR"),
                                        QStringLiteral("FIRMA"),          QStringLiteral("ADI"),
                                        QStringLiteral("YATAYDIKEY"),     QStringLiteral("SAYFATIPI"),
                                        QStringLiteral("SAYFAGENISLIGI"), QStringLiteral("SAYFAYUKSEKLIGI"),
                                        QStringLiteral("SUTUN"),          QStringLiteral("SATIR"),
                                        QStringLiteral("SOLBOSLUK"),      QStringLiteral("USTBOSLUK"),
                                        QStringLiteral("SATIRARASI"),     QStringLiteral("SUTUNARASI"),
                                        QStringLiteral("PageAlignment"),  QStringLiteral("ShapeType"),
                                        QStringLiteral("GENISLIK"),       QStringLiteral("YUKSEKLIK"),
                                        QStringLiteral("EllipseWidth"),   QStringLiteral("EllipseHeight"),
                                        QStringLiteral("CombineMode"),    QStringLiteral("fff")};
    return columns;
}

std::unique_ptr<LabelCatalogue> LabelCatalogue::open(const QString& path, QString* error)
{
    const QString name = newConnectionName();
    {
        // The unique name registers the connection with Qt. This block ends before removeDatabase,
        // so no QSqlDatabase handle to the connection is still alive when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        bool ok = false;
        if (isAccessFile(path)) {
            // An Access catalogue is read once into a private in-memory SQLite database, and all
            // later queries run against that copy.
            db.setDatabaseName(QStringLiteral(":memory:"));
            ok = db.open() && loadAccess(db, path, error);
        } else if (QFileInfo(path).isFile()) {
            db.setDatabaseName(path);
            // A SQLite catalogue is used in place but opened read-only, so no query can change the
            // file.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            ok = db.open();
            if (!ok)
                *error = path + QStringLiteral(": ") + db.lastError().text();
        } else {
            *error = path + QStringLiteral(": no such file");
        }
        // The column check runs for both kinds of file once the open has succeeded. Every failure
        // branch here writes its message through error.
        if (ok) {
            if (const QStringList missing = missingColumns(db); !missing.isEmpty()) {
                *error = path + QStringLiteral(": table ETIKETLER lacks ") + missing.join(QStringLiteral(", "));
                ok = false;
            }
        }
        // On success the connection stays registered under name, and the new object takes over
        // closing and removing it.
        if (ok)
            return std::unique_ptr<LabelCatalogue>(new LabelCatalogue(name));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return nullptr;
}

LabelCatalogue::LabelCatalogue(QString connection) : m_connection(std::move(connection)) {}

LabelCatalogue::~LabelCatalogue()
{
    // database(name, false) fetches the connection without reopening it, so it is closed and then
    // unregistered by name.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

namespace {

// Runs a catalogue query with the sheet limit and the given named values; false with `error`.
bool run(QSqlQuery& q, const QString& text, SheetLimit limit, const QList<std::pair<QString, QVariant>>& values,
         QString& error)
{
    // Forward-only results suffice because every caller reads the rows once with next().
    q.setForwardOnly(true);
    q.prepare(text);
    // Every query text contains LimitClause, so both of its placeholders are bound on each run.
    q.bindValue(QStringLiteral(":GENISLIK"), limit.width);
    q.bindValue(QStringLiteral(":YUKSEKLIK"), limit.height);
    for (const auto& [name, value] : values)
        q.bindValue(name, value);
    if (q.exec())
        return true;
    // The message goes to the caller's m_error, which is mutable so const lookups can record it.
    error = q.lastError().text();
    return false;
}

} // namespace

QStringList LabelCatalogue::brands(SheetLimit limit) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    QStringList out;
    // GROUP BY lists each brand once, even when it has many stocks.
    if (run(q, QStringLiteral("SELECT FIRMA FROM ETIKETLER WHERE") + LimitClause + " GROUP BY FIRMA ORDER BY FIRMA",
            limit, {}, m_error)) {
        while (q.next())
            out << q.value(0).toString();
    }
    return out;
}

QStringList LabelCatalogue::names(const QString& brand, SheetLimit limit) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    QStringList out;
    if (run(q, QStringLiteral("SELECT ADI FROM ETIKETLER WHERE FIRMA = :FIRMA AND") + LimitClause + " ORDER BY ADI",
            limit, {{QStringLiteral(":FIRMA"), brand}}, m_error)) {
        while (q.next())
            out << q.value(0).toString();
    }
    return out;
}

std::optional<LabelStock> LabelCatalogue::details(const QString& brand, const QString& name, SheetLimit limit) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // Only the first row read is returned, so when a brand holds several stocks with the same
    // name, the others are not seen.
    if (run(q,
            QStringLiteral("SELECT * FROM ETIKETLER WHERE FIRMA = :FIRMA AND ADI = :ADI AND") + LimitClause
                + " ORDER BY ADI",
            limit, {{QStringLiteral(":FIRMA"), brand}, {QStringLiteral(":ADI"), name}}, m_error)
        && q.next())
        return stockOf(q);
    return std::nullopt;
}

QList<LabelStock> LabelCatalogue::search(const QString& text, SheetLimit limit) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    QList<LabelStock> out;
    const auto size = typedSize(text);
    // A typed size compares label width and height within a strict tolerance: "70x37" matches a
    // 70.5 by 37 label but not a 71 by 37 one. Any other text is matched inside brand or name.
    const QString match = size ? QStringLiteral(" AND ABS(GENISLIK - :W) < :T AND ABS(YUKSEKLIK - :H) < :T")
                               : QStringLiteral(" AND (FIRMA LIKE :TEXT OR ADI LIKE :TEXT)");
    // For plain text, the trimmed text is wrapped in % so LIKE finds it anywhere in the brand or
    // name.
    QList<std::pair<QString, QVariant>> values;
    if (size)
        values = {{QStringLiteral(":W"), size->first},
                  {QStringLiteral(":H"), size->second},
                  {QStringLiteral(":T"), SizeTolerance}};
    else
        values = {{QStringLiteral(":TEXT"), QString(u'%' + text.trimmed() + u'%')}};
    if (run(q, QStringLiteral("SELECT * FROM ETIKETLER WHERE") + LimitClause + match + " ORDER BY FIRMA, ADI", limit,
            values, m_error)) {
        while (q.next())
            out << stockOf(q);
    }
    return out;
}

QList<LabelStock> LabelCatalogue::all() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    QList<LabelStock> out;
    // The empty braces give a default SheetLimit, so stocks whose sheet reaches 1000 mm in either
    // direction are left out. Rows come in NUMARA order.
    if (run(q, QStringLiteral("SELECT * FROM ETIKETLER WHERE") + LimitClause + " ORDER BY NUMARA", {}, {}, m_error)) {
        while (q.next())
            out << stockOf(q);
    }
    return out;
}

QString findLabelCatalogue(const QStringList& folders)
{
    // Names form the outer loop, so an Etiket.mdb in any folder wins over an etiket-katalog.sqlite
    // in an earlier folder. For one name, the first folder that holds it wins.
    for (const char* name : {"Etiket.mdb", "etiket-katalog.sqlite"}) {
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(QLatin1String(name)));
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

} // namespace kalvora::data
