#pragma once

// Shared pieces of the front-end tests: the application object, a private ODBC data source on a
// SQLite file, and prompts that record instead of showing message boxes.

#include "TestSupport.h"
#include "frontend/Database.h"
#include "frontend/Prompts.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace kalvora::frontend {
class Tstokduzelt;
}

namespace kalvora::frontend::testing {

// A QApplication for the whole test process, and ODBCINI pointing at a file of the process's own.
void ensureEnvironment();

// A data source name nobody else uses, on a fresh SQLite file that the Database registers.
struct ScratchDataSource {
    ScratchDataSource();
    QString name;
    QString file;
    std::unique_ptr<Database> open(QString* error = nullptr) const;

private:
    std::shared_ptr<QTemporaryDir> m_dir;
};

// What the windows told the user, one "title|text" entry per message; questions are answered
// with `answer`.
struct PromptLog {
    QStringList messages;
    bool answer = true;
    Prompts prompts();
};

// What a user types into a stock card before saving it.
struct StockEntry {
    QString barkod, kod, aciklama, fiyat, sonSeri;
};

// Fills the card's fields and saves it; gives the card's result, as a stock list's runCard does.
int enterStock(Tstokduzelt& card, const StockEntry& entry);

// A throw-away PostgreSQL server on a Unix socket of its own, with a per-user ODBC data source
// `dataSource` on it through the PostgreSQL ODBC driver. `started` is false when no server could
// be started here.
class PostgresServer {
public:
    explicit PostgresServer(const QString& dataSource);
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;
    bool started() const { return m_started; }

private:
    QString socketFolder() const;
    QTemporaryDir m_folder;
    bool m_started = false;
};

} // namespace kalvora::frontend::testing
