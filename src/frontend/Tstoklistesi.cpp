/*
 * Shows the stock items in a read-only grid fed by a query model that LoadGrid fills. The
 * constructor loads no rows; openQuery fills the grid and runs again after every add or change, so
 * the grid follows the store. In dnormal mode a double-click opens the stock card for that row. In
 * dekle mode a double-click records the row in picked() and accepts the dialog. Cards run through
 * the replaceable runCard. The footer counts rows that have a barcode, and a "no data" label
 * appears when there are no rows.
 */
#include "frontend/Tstoklistesi.h"

#include "frontend/GridQuery.h"

#include "frontend/Messages.h"
#include "frontend/SqlTexts.h"
#include "frontend/Tstokduzelt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kalvora::frontend {

namespace {

// Indexes into the model's columns, so they follow the column order of the query's results.
enum Column { ColId, ColBarkod, ColKod, ColAciklama, ColFiyat, ColSerino, ColumnCount };

// Header captions for LoadGrid, one per column in the same order.
const char* const ColumnNames[ColumnCount] = {"ID", "BARKOD", "KOD", "ACIKLAMA", "FIYAT", "SERINO"};

// A price as the grid shows it: in the user's number format.
QString displayedPrice(const QVariant& value)
{
    // A value that converts to double is formatted in the current locale with up to 15 significant
    // digits, for example 12.5 shows as "12,5" under a comma-decimal locale; anything else is
    // shown as stored. The card later reads this text back in the same locale.
    bool ok = false;
    const double price = value.toDouble(&ok);
    return ok ? QLocale().toString(price, 'g', 15) : value.toString();
}

} // namespace

Tstoklistesi::Tstoklistesi(QSqlDatabase db, StockStore& store, TListeDurumu durum, Prompts prompts, QWidget* parent)
    : QDialog(parent), m_db(std::move(db)), m_store(store), m_durum(durum), m_prompts(std::move(prompts)),
      m_model(new QSqlQueryModel(this)), m_grid(new QTableView), m_footer(new QLabel),
      m_noData(new QLabel(text::VeriYok))
{
    // By default the card runs modally; replacing runCard lets it be driven without a user.
    runCard = [](Tstokduzelt& card) { return card.exec(); };
    setWindowTitle(QStringLiteral("Stok Listesi"));
    auto* title = new QLabel(QStringLiteral("Stok Listesi"));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::Panel);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_noData->setAlignment(Qt::AlignCenter);
    connect(m_grid, &QTableView::doubleClicked, this, &Tstoklistesi::rowActivated);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu is on the stack and exec blocks until it closes; the click point is relative to
        // the viewport, so it is mapped to global coordinates.
        QMenu menu(this);
        menu.addAction(QStringLiteral("Değiştir"), this, &Tstoklistesi::changeItem);
        menu.addAction(QStringLiteral("Ekle"), this, &Tstoklistesi::addItem);
        menu.exec(m_grid->viewport()->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_noData);
    layout->addWidget(m_footer);
    buildButtons(layout);
    buildKeys();
}

Tstoklistesi::~Tstoklistesi()
{
    m_model->clear(); // the query goes before the connection may close
}

void Tstoklistesi::buildButtons(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    auto add = [row](const QString& caption) {
        auto* button = new QPushButton(caption);
        // Auto-default is off so that Enter in the grid does not click a button.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    connect(add(QStringLiteral("F12 - Ekle")), &QPushButton::clicked, this, &Tstoklistesi::addItem);
    connect(add(QStringLiteral("F8 - Değiştir")), &QPushButton::clicked, this, &Tstoklistesi::changeItem);
    row->addStretch();
    connect(add(QStringLiteral("F3 - Kapat")), &QPushButton::clicked, this, &Tstoklistesi::closeWindow);
    layout->addLayout(row);
}

void Tstoklistesi::buildKeys()
{
    const auto bind = [this](int key, void (Tstoklistesi::*slot)()) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The keys fire only while focus is in this dialog or its children, so several open lists
        // do not trigger each other's shortcuts.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    bind(Qt::Key_F3, &Tstoklistesi::closeWindow);
    bind(Qt::Key_F12, &Tstoklistesi::addItem);
    bind(Qt::Key_Insert, &Tstoklistesi::addItem);
    bind(Qt::Key_F8, &Tstoklistesi::changeItem);
}

void Tstoklistesi::openQuery()
{
    // A load error is reported, but the footer is still updated from whatever the model holds.
    if (const QString error = LoadGrid(m_db, sql::StockList, *m_model, *m_grid, ColumnNames); !error.isEmpty())
        m_prompts.error(this, text::HataBaslik, error);
    // The first row's barcode cell becomes current only when nothing is current yet, so an
    // existing position is kept and changeItem has a row to work on.
    if (m_model->rowCount() > 0 && !m_grid->currentIndex().isValid())
        m_grid->setCurrentIndex(m_model->index(0, ColBarkod));
    updateFooter();
}

QVariant Tstoklistesi::cell(int row, int column) const
{
    return m_model->data(m_model->index(row, column));
}

void Tstoklistesi::updateFooter()
{
    // Only rows with a non-null barcode are counted, so the number can be lower than the row
    // count; for example, 5 rows with one null barcode show 4.
    int count = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        count += cell(row, ColBarkod).isNull() ? 0 : 1;
    m_footer->setText(QString::number(count));
    m_noData->setVisible(m_model->rowCount() == 0);
}

QString Tstoklistesi::footerText() const
{
    return m_footer->text();
}

bool Tstoklistesi::showsNoData() const
{
    // isHidden is used instead of isVisible, because it gives the label's own state even before
    // the dialog is shown.
    return !m_noData->isHidden();
}

StockCardInput Tstoklistesi::rowValues(int row) const
{
    // The card receives the values as displayed text, with the price formatted through
    // displayedPrice.
    return {cell(row, ColBarkod).toString(), cell(row, ColKod).toString(), cell(row, ColAciklama).toString(),
            displayedPrice(cell(row, ColFiyat)), cell(row, ColSerino).toString()};
}

void Tstoklistesi::addItem()
{
    Tstokduzelt card(m_store, TDurum::dYeni, m_prompts, this);
    // The card's result is ignored; the grid reloads whether the card saved or was cancelled.
    runCard(card);
    openQuery();
}

void Tstoklistesi::changeItem()
{
    const QModelIndex current = m_grid->currentIndex();
    // There is nothing to change when the grid is empty or has no current row.
    if (m_model->rowCount() == 0 || !current.isValid())
        return;
    Tstokduzelt card(m_store, TDurum::dDegistir, m_prompts, this);
    card.setRow(cell(current.row(), ColId), rowValues(current.row()));
    runCard(card);
    openQuery();
    // The previous position is restored, clamped to the new last row; for example, row 7 in a list
    // that now has 5 rows moves to row 4.
    m_grid->setCurrentIndex(m_model->index(std::min(current.row(), m_model->rowCount() - 1), current.column()));
}

void Tstoklistesi::rowActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_durum == TListeDurumu::dnormal) {
        m_grid->setCurrentIndex(index);
        changeItem();
        return;
    }
    const StockCardInput values = rowValues(index.row());
    // The code, barcode and description are taken as displayed, and the serial number keeps its
    // raw value. accept() ends exec so the caller can read picked().
    m_picked = PickedStock{values.barkod, values.kod, values.aciklama, cell(index.row(), ColSerino)};
    accept();
}

void Tstoklistesi::closeWindow()
{
    // Inside an MDI frame the frame is closed; used as a plain dialog, it is rejected.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        reject();
}

} // namespace kalvora::frontend
