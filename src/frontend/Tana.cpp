/*
 * Builds the main window with an MDI area and a menu of two actions, opens the database at start,
 * and shares one connection and one StockStore with every window it opens.
 */
#include "frontend/Tana.h"

#include "frontend/Database.h"
#include "frontend/Messages.h"
#include "frontend/StockStore.h"
#include "frontend/Tbarkodlistesi.h"
#include "frontend/Tstoklistesi.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace kalvora::frontend {

Tana::Tana(TanaSettings settings, Prompts prompts, QWidget* parent)
    : QMainWindow(parent), m_settings(std::move(settings)), m_prompts(std::move(prompts)), m_mdi(new QMdiArea)
{
    setWindowTitle(QStringLiteral("Stok"));
    setCentralWidget(m_mdi);
    QMenu* dosya = menuBar()->addMenu(QStringLiteral("Dosya"));
    dosya->addAction(QStringLiteral("Stok Listesi"), this, &Tana::openStockList);
    dosya->addSeparator();
    dosya->addAction(QStringLiteral("Barkod Etiket Bas"), this, &Tana::openPrintList);

    QString error;
    m_database = Database::open(m_settings.dataSource, m_settings.embeddedFile, &error);
    // The store is created even when opening failed; only the error box tells the user.
    m_store = std::make_unique<StockStore>(m_database->connection());
    if (!m_database->isOpen())
        m_prompts.error(this, text::HataBaslik, text::VerilerBulunamadi);
}

Tana::~Tana()
{
    // The windows and their queries go before the connection.
    delete takeCentralWidget();
}

Tstoklistesi* Tana::openStockList()
{
    auto* list = new Tstoklistesi(m_database->connection(), *m_store, TListeDurumu::dnormal, m_prompts);
    QMdiSubWindow* frame = m_mdi->addSubWindow(list);
    // Closing the subwindow deletes it and the list inside it; a finished list closes its frame.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    connect(list, &QDialog::finished, frame, &QWidget::close);
    frame->showMaximized();
    list->openQuery();
    return list;
}

void Tana::openPrintList()
{
    // Runs modally on the stack, so the dialog is destroyed when exec returns.
    Tbarkodlistesi window(m_database->connection(), *m_store, m_settings.launcher, m_settings.designsFolder, m_prompts,
                          this);
    window.exec();
}

} // namespace kalvora::frontend
