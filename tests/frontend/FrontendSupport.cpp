/*
 * Sets up the process-wide test environment and builds the helpers on it: scratch SQLite data
 * sources with unique names, prompts that record instead of showing, a PostgreSQL server started
 * by a shell script with its own ODBC data source, and a helper that fills and saves a stock card.
 * Each constructor calls ensureEnvironment first, so ODBCINI and the QApplication exist before any
 * data source is touched.
 */
#include "FrontendSupport.h"

#include "frontend/Tstokduzelt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

#include <odbcinst.h>

#include <atomic>

namespace kalvora::frontend::testing {

void ensureEnvironment()
{
    // The static folder lives for the whole process. The static initialised by the lambda sets
    // ODBCINI only on the first call.
    static QTemporaryDir odbcFolder;
    static bool once = [] {
        qputenv("ODBCINI", odbcFolder.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
        return true;
    }();
    (void)once;
    // QApplication keeps references to argc and argv, so they are static. It is created only if no
    // application object exists yet.
    static int argc = 1;
    static char name[] = "frontend_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

// m_dir is shared, so copies of a source keep the folder until the last copy is gone.
ScratchDataSource::ScratchDataSource() : m_dir(std::make_shared<QTemporaryDir>())
{
    ensureEnvironment();
    static std::atomic<int> counter{0};
    // The counter gives each source in the process a new name: KALVORATEST1, KALVORATEST2, and so
    // on.
    name = QStringLiteral("KALVORATEST%1").arg(++counter);
    file = m_dir->filePath(QStringLiteral("data/kalvora5data.sqlite"));
}

std::unique_ptr<Database> ScratchDataSource::open(QString* error) const
{
    return Database::open(name, file, error);
}

Prompts PromptLog::prompts()
{
    const auto record = [this](QWidget*, const QString& title, const QString& text) {
        messages << title + QLatin1Char('|') + text;
    };
    // The first three prompts record their title and text. The question prompt, set next, also
    // records and answers with the value answer has at the time of the call.
    Prompts p{record, record, record, {}};
    p.question = [this](QWidget*, const QString& title, const QString& text) {
        messages << title + QLatin1Char('|') + text;
        return answer;
    };
    return p;
}

namespace {

const QString ServerScript = QStringLiteral(KALVORA_SOURCE_DIR "/tests/frontend/postgres-server.sh");

void registerPostgresSource(const QString& dataSource, const QString& socketFolder, const QString& port)
{
    // Saves the current configuration mode, writes the entries as a user data source, then
    // restores the mode.
    UWORD previous = ODBC_BOTH_DSN;
    SQLGetConfigMode(&previous);
    SQLSetConfigMode(ODBC_USER_DSN);
    const QByteArray dsn = dataSource.toLatin1();
    const std::pair<const char*, QByteArray> keys[] = {{"Driver", "PostgreSQL Unicode"},
                                                       {"Servername", socketFolder.toLocal8Bit()},
                                                       {"Port", port.toLatin1()},
                                                       {"Database", "postgres"},
                                                       {"Username", "kalvora"}};
    for (const auto& [key, value] : keys)
        SQLWritePrivateProfileString(dsn.constData(), key, value.constData(), "odbc.ini");
    SQLSetConfigMode(previous);
}

} // namespace

PostgresServer::PostgresServer(const QString& dataSource)
{
    ensureEnvironment();
    // Adds read and execute permission for others to the temporary folder, which holds the socket
    // folder.
    QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) | QFile::ExeOther | QFile::ReadOther);
    // The port comes from the process id and falls in 40000 to 59999: pid 12345 gives 52345.
    const QString port = QString::number(40000 + QCoreApplication::applicationPid() % 20000);
    // An exit code of 0 from the script counts as started. Only then is the data source
    // registered, and only then does the destructor stop the server.
    m_started =
        QProcess::execute(QStringLiteral("bash"), {ServerScript, QStringLiteral("start"), socketFolder(), port}) == 0;
    if (m_started)
        registerPostgresSource(dataSource, socketFolder(), port);
}

PostgresServer::~PostgresServer()
{
    if (m_started)
        QProcess::execute(QStringLiteral("bash"), {ServerScript, QStringLiteral("stop"), socketFolder()});
}

QString PostgresServer::socketFolder() const
{
    return m_folder.filePath(QStringLiteral("pg"));
}

int enterStock(Tstokduzelt& card, const StockEntry& entry)
{
    card.field(StockField::Barkod)->setText(entry.barkod);
    card.field(StockField::Kod)->setText(entry.kod);
    card.field(StockField::Aciklama)->setText(entry.aciklama);
    card.field(StockField::Fiyat)->setText(entry.fiyat);
    card.field(StockField::SonSeri)->setText(entry.sonSeri);
    // save() runs the card's own checks, and the result is read afterwards, as the stock list does
    // through runCard.
    card.save();
    return card.result();
}

} // namespace kalvora::frontend::testing
