/*
 * Shows the runs of the print log and sends a chosen label range of one run to the reprint
 * callback. Each filter edit calls `reload`, which opens the log store, lists the matching runs
 * into `m_runs` and lets `showRuns` rebuild the table. Row i of the table is always `m_runs[i]`,
 * and both `selectRun` and `reprintSelected` rely on that. `selectRun` sizes the two label spin
 * boxes to the selected run, and `reprintSelected` hands the run and its range to the callback and
 * then lists the runs again.
 */
#include "designer/printing/PrintHistoryWindow.h"

#include "print/log/PrintLogMessages.h"
#include "print/log/PrintLogStore.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

// There are seven columns, and `rowTexts` returns its texts in this same order. Column 2, the
// design path, is the one that stretches.
const QStringList Headers = {QStringLiteral("No"),       QStringLiteral("Zaman"), QStringLiteral("Tasarım"),
                             QStringLiteral("Etiket"),   QStringLiteral("Sonuç"), QStringLiteral("Yazıcı"),
                             QStringLiteral("Kullanıcı")};

// A caption label and its control, the control named for a screen reader by the caption.
QLabel* caption(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    // The accessible name drops `&` and `:`, so "&Tasarım:" becomes "Tasarım". The caption "-"
    // stays "-", which is why `m_last` is renamed after its caption is made.
    control->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return label;
}

QDateEdit* dateEdit(const QDate& date, QWidget* parent)
{
    auto* edit = new QDateEdit(date, parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

QStringList rowTexts(const print::PrintLogEntry& e)
{
    QString outcome = print::outcomeText(e);
    // A positive `reprintOf` marks a reprint. `ReprintText`, filled with the original run's id and
    // the label range, is appended to the outcome in parentheses.
    if (e.reprintOf > 0)
        outcome += QStringLiteral(" (")
                   + QString::fromUtf16(print::ReprintText).arg(e.reprintOf).arg(e.reprintFrom).arg(e.reprintTo)
                   + QStringLiteral(")");
    // The time is shown in local time, the label column holds the run's label count, and the last
    // column joins user and host as user@host.
    return {QString::number(e.id),
            e.startedAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
            e.designPath,
            QString::number(e.labels.size()),
            outcome,
            e.printer,
            e.user + u'@' + e.host};
}

} // namespace

PrintHistoryWindow::PrintHistoryWindow(print::PrintLogLocation log, ReprintRequest reprint, QWidget* parent)
    : QDialog(parent), m_log(std::move(log)), m_reprint(std::move(reprint))
{
    setWindowTitle(QStringLiteral("Baskı Geçmişi"));
    // `m_column` has to exist before the builders, since each of them adds its row to it.
    m_column = new QVBoxLayout(this);
    buildFilters();
    buildTable();
    buildActions();
    resize(900, 480);
    // The first reload comes last, because it reads the filter widgets and fills the table, the
    // message and the spin boxes.
    reload();
}

void PrintHistoryWindow::buildFilters()
{
    m_design = new QLineEdit(this);
    // The date filter starts with the span from one month ago to today.
    m_from = dateEdit(QDate::currentDate().addMonths(-1), this);
    m_to = dateEdit(QDate::currentDate(), this);
    auto* row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral("&Tasarım:"), m_design, this));
    row->addWidget(m_design, 1);
    row->addWidget(caption(QStringLiteral("&Başlangıç:"), m_from, this));
    row->addWidget(m_from);
    row->addWidget(caption(QStringLiteral("B&itiş:"), m_to, this));
    row->addWidget(m_to);
    m_column->addLayout(row);
    // Every keystroke in the design filter reopens the store and lists the runs again.
    connect(m_design, &QLineEdit::textChanged, this, &PrintHistoryWindow::reload);
    connect(m_from, &QDateEdit::dateChanged, this, &PrintHistoryWindow::reload);
    connect(m_to, &QDateEdit::dateChanged, this, &PrintHistoryWindow::reload);
}

void PrintHistoryWindow::buildTable()
{
    m_table = new QTableWidget(0, int(Headers.size()), this);
    m_table->setHorizontalHeaderLabels(Headers);
    m_table->setAccessibleName(QStringLiteral("Baskılar"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_column->addWidget(m_table);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_column->addWidget(m_message);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &PrintHistoryWindow::selectRun);
}

void PrintHistoryWindow::buildActions()
{
    m_first = new QSpinBox(this);
    m_last = new QSpinBox(this);
    m_reprintButton = new QPushButton(QStringLiteral("&Yeniden Yazdır"), this);
    m_reprintButton->setAccessibleName(QStringLiteral("Yeniden Yazdır"));
    auto* close = new QPushButton(QStringLiteral("&Kapat"), this);
    close->setAccessibleName(QStringLiteral("Kapat"));
    auto* row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral("&Etiketler:"), m_first, this));
    row->addWidget(m_first);
    row->addWidget(caption(QStringLiteral("-"), m_last, this));
    m_last->setAccessibleName(QStringLiteral("Son etiket"));
    row->addWidget(m_last);
    row->addStretch(1);
    row->addWidget(m_reprintButton);
    row->addWidget(close);
    m_column->addLayout(row);
    connect(m_reprintButton, &QPushButton::clicked, this, &PrintHistoryWindow::reprintSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The table is still empty here, so this call disables both spin boxes and the button before
    // the first reload.
    selectRun();
}

void PrintHistoryWindow::reload()
{
    // The store is opened anew on each reload, and no connection is kept between calls.
    print::PrintLogStore store(m_log);
    QString error;
    std::optional<std::vector<print::PrintLogEntry>> runs;
    // The runs are listed only if the store opened. Either failure leaves `runs` empty, with the
    // reason in `error`.
    if (store.open(&error))
        runs = store.list({m_design->text().trimmed(), m_from->date(), m_to->date()}, &error);
    // On a failure the table is emptied and the message names the error. On success the message is
    // cleared.
    m_runs = runs ? std::move(*runs) : std::vector<print::PrintLogEntry>{};
    m_message->setText(runs ? QString() : QString::fromUtf16(print::LogFailedMessage).arg(error));
    showRuns();
}

void PrintHistoryWindow::showRuns()
{
    m_table->setRowCount(int(m_runs.size()));
    for (int row = 0; row < int(m_runs.size()); ++row) {
        const QStringList texts = rowTexts(m_runs[std::size_t(row)]);
        for (int column = 0; column < int(texts.size()); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    m_table->resizeColumnsToContents();
    // The newest run, in the last row, is selected. `selectRun` is then called directly as well,
    // which covers a selection that did not change and an empty table.
    if (!m_runs.empty())
        m_table->selectRow(int(m_runs.size()) - 1);
    selectRun();
}

void PrintHistoryWindow::selectRun()
{
    const int row = m_table->currentRow();
    // Without a valid current row the label count is 0.
    const qint64 labels = row >= 0 && row < int(m_runs.size()) ? m_runs[std::size_t(row)].labels.size() : 0;
    for (QSpinBox* spin : {m_first, m_last}) {
        // For a run of 250 labels, both spin boxes get the range 1 to 250, with first at 1 and
        // last at 250. For 0 labels the range is 0 to 0 and both boxes are disabled.
        spin->setRange(labels > 0 ? 1 : 0, int(labels));
        spin->setEnabled(labels > 0);
    }
    m_first->setValue(1);
    m_last->setValue(int(labels));
    // Reprint also needs a callback: an empty `std::function` keeps the button disabled.
    m_reprintButton->setEnabled(labels > 0 && m_reprint);
}

void PrintHistoryWindow::reprintSelected()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= int(m_runs.size()) || !m_reprint)
        return;
    // The entry is copied so it stays valid even if `m_runs` is replaced while the callback runs.
    const print::PrintLogEntry entry = m_runs[std::size_t(row)];
    // The end is the larger of the two values. For example, first 40 and last 10 send the range 40
    // to 40.
    m_reprint(entry, m_first->value(), std::max(m_first->value(), m_last->value()));
    // Listing again lets a run that the callback logged appear in the table.
    reload();
}

} // namespace kalvora::app
