#pragma once

// The main window: an MDI parent holding the stock lists, and the door to the print list.

#include "frontend/DesignerLauncher.h"
#include "frontend/Prompts.h"

#include <QMainWindow>

#include <memory>

class QMdiArea;

namespace kalvora::frontend {

class Database;
class StockStore;
class Tstoklistesi;

struct TanaSettings {
    QString dataSource;   // the ODBC data source
    QString embeddedFile; // the SQLite file registered when the data source is missing
    QString designsFolder;
    DesignerLauncher launcher;
};

class Tana : public QMainWindow {
    Q_OBJECT
public:
    // Opens the connection at once; "Veriler Bulunamadı !" when that fails.
    Tana(TanaSettings settings, Prompts prompts, QWidget* parent = nullptr);
    ~Tana() override;

    Database& database() const { return *m_database; }
    QMdiArea* mdiArea() const { return m_mdi; }

public slots:
    Tstoklistesi* openStockList();
    void openPrintList();

private:
    TanaSettings m_settings;
    Prompts m_prompts;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<StockStore> m_store;
    QMdiArea* m_mdi = nullptr;
};

} // namespace kalvora::frontend
