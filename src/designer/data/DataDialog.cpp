/*
 * Edits a design's data source through four tabs: tables, sort order, SQL and browsing. m_choice
 * holds the edited state. Each user action updates m_choice, regenerates the query where it
 * applies, and redraws the widgets through showChoice with their signals blocked. The dialog opens
 * its own named connection to the source. Browsing runs effectiveSql through PagedRows on that
 * connection. accept browses once more, so that recordCount and resultFields match the statement
 * being confirmed. PagedRows is cleared before the connection closes, both on reconnect and on
 * destruction.
 */
#include "designer/data/DataDialog.h"

#include "data/Credentials.h"
#include "data/SourceConnection.h"
#include "data/SourceKind.h"
#include "data/SqlDialect.h"
#include "designer/data/BrowsePage.h"
#include "designer/data/DataTexts.h"
#include "designer/data/PagedRows.h"
#include "designer/data/SortPage.h"
#include "model/document/PaperOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

// Below this many records the grid fits its columns by itself after browsing.
constexpr qint64 FitLimit = 2000;

QString joinedConnection(const PaperOptions& paper)
{
    // Only this joined string is opened; sourceKind and kindCaption read paper.ConString as it
    // stands.
    return data::CredentialStore(data::CredentialStore::userFile()).join(paper.ConString);
}

data::SourceKind sourceKind(const QString& conString)
{
    return data::sourceKindOf(script::ConnectionString::parse(conString));
}

// The connection's kind as "Bağlantı Türü: " shows it; our own SQLite and PostgreSQL sources too.
QString kindCaption(const QString& conString)
{
    // When the generic caption is "Yok", the source kind picks "SQLite" or "PostgreSQL"; any other
    // kind keeps "Yok".
    const QString caption = data::connectionKindCaption(conString);
    if (caption != u"Yok")
        return caption;
    switch (sourceKind(conString)) {
    case data::SourceKind::Sqlite: return QStringLiteral("SQLite");
    case data::SourceKind::PostgreSql: return QStringLiteral("PostgreSQL");
    default: return caption;
    }
}

// Sources whose SQL takes LIMIT and OFFSET (file sources are read into SQLite).
QPushButton* button(const QString& text)
{
    auto* b = new QPushButton(text);
    // The accessible name drops the mnemonic marks, so "&Tamam" becomes "Tamam".
    b->setAccessibleName(QString(text).remove(u'&'));
    return b;
}

} // namespace

Tveritabani2::Tveritabani2(PaperOptions& paper, QString baseFolder, ConnectionWizard wizard, QWidget* parent)
    : QDialog(parent), m_paper(paper), m_baseFolder(std::move(baseFolder)), m_wizard(std::move(wizard)),
      m_connectionName(QStringLiteral("kalvora-veritabani-%1").arg(quintptr(this), 0, 16))
{
    setWindowTitle(datatexts::Caption);
    resize(720, 520);
    m_rows = new PagedRows(m_connectionName, this);
    m_pages = new QTabWidget;
    m_sort = new SortPage;
    m_browse = new BrowsePage(*m_rows);
    m_pages->addTab(buildTablesPage(), datatexts::TablesPage);
    m_pages->addTab(m_sort, datatexts::SortPage);
    m_pages->addTab(buildSqlPage(), datatexts::SqlPage);
    m_pages->addTab(m_browse, datatexts::BrowsePage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    buildButtons(layout);

    connect(m_sort, &SortPage::changed, this, &Tveritabani2::sortChanged);
    connect(m_browse, &BrowsePage::refresh, this, [this] { browse(datatexts::ListedRows); });
    connect(m_browse, &BrowsePage::filter, this, &Tveritabani2::addFilter);
    connect(m_browse, &BrowsePage::removeFilter, this, &Tveritabani2::removeFilter);
    // Switching to the browse tab reruns the statement, so the grid follows edits made on the
    // other tabs.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_pages->widget(page) == m_browse)
            browse(datatexts::ListedRows);
    });
    // fillFromPaper runs last because showChoice and showKind use every widget built above.
    fillFromPaper();
}

Tveritabani2::~Tveritabani2()
{
    disconnectSource();
}

QWidget* Tveritabani2::buildTablesPage()
{
    auto* page = new QWidget;
    m_tables = new QListWidget;
    m_tables->setAccessibleName(datatexts::TablesPage);
    m_useData = new QCheckBox(datatexts::UseData);
    m_useData->setAccessibleName(datatexts::UseData);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_tables);
    layout->addWidget(m_useData);
    // itemChanged fires on each check toggle, and chooseTable decides whether it counts as a new
    // table choice.
    connect(m_tables, &QListWidget::itemChanged, this, &Tveritabani2::chooseTable);
    // The checkbox writes m_choice directly; it does not regenerate the query.
    connect(m_useData, &QCheckBox::toggled, this, [this](bool on) { m_choice.useData = on; });
    return page;
}

QWidget* Tveritabani2::buildSqlPage()
{
    auto* page = new QWidget;
    m_custom = new QCheckBox(datatexts::CustomSql);
    m_custom->setAccessibleName(datatexts::CustomSql);
    m_memo = new QPlainTextEdit;
    m_memo->setAccessibleName(datatexts::SqlPage);
    // Read-only until showChoice finds the mode is Custom.
    m_memo->setReadOnly(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_custom);
    layout->addWidget(m_memo);
    connect(m_custom, &QCheckBox::toggled, this, &Tveritabani2::setCustomSql);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &Tveritabani2::memoEdited);
    return page;
}

void Tveritabani2::buildButtons(QLayout* layout)
{
    m_kind = new QLabel(datatexts::KindPrefix + QStringLiteral("Yok"));
    QPushButton* edit = button(datatexts::EditConnection);
    QPushButton* ok = button(datatexts::Ok);
    QPushButton* cancel = button(datatexts::Cancel);
    ok->setDefault(true);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_kind, 1);
    bar->addWidget(edit);
    bar->addWidget(ok);
    bar->addWidget(cancel);
    // The cast requires a QVBoxLayout; the constructor passes one.
    static_cast<QVBoxLayout*>(layout)->addLayout(bar);
    connect(edit, &QPushButton::clicked, this, &Tveritabani2::editConnection);
    connect(ok, &QPushButton::clicked, this, &Tveritabani2::accept);
    connect(cancel, &QPushButton::clicked, this, &Tveritabani2::reject);
}

bool Tveritabani2::connectSource(QString* error)
{
    // Any earlier connection and its rows are dropped before the source is opened again.
    disconnectSource();
    m_connected = data::openSource(joinedConnection(m_paper), m_connectionName, error, m_baseFolder);
    return m_connected;
}

void Tveritabani2::disconnectSource()
{
    // The rows are cleared even when not connected, so this can be called at any time.
    m_rows->clear(); // its queries go before the connection
    if (m_connected)
        data::closeSource(m_connectionName);
    m_connected = false;
}

void Tveritabani2::fillFromPaper()
{
    m_choice = choiceFromPaper(m_paper);
    QString error;
    // Mode None means no source is set up, so there is no attempt to connect and no error box.
    if (m_choice.mode != DataMode::None && !connectSource(&error))
        showFailure(error);
    // A stored table list is kept as it is; only an empty one is read from the live connection.
    if (m_connected && m_choice.tables.isEmpty())
        m_choice.tables = QSqlDatabase::database(m_connectionName, false).tables(QSql::Tables);
    showChoice();
    showKind();
}

void Tveritabani2::showChoice()
{
    // Blockers keep the refill from firing chooseTable, memoEdited, setCustomSql or the use-data
    // toggle back into m_choice.
    const QSignalBlocker quietTables(m_tables);
    m_tables->clear();
    for (const QString& table : m_choice.tables) {
        auto* item = new QListWidgetItem(table, m_tables);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(table == m_choice.table ? Qt::Checked : Qt::Unchecked);
    }
    m_sort->setFields(m_choice.fields);
    m_sort->setSortLines(m_choice.sortLines);
    const QSignalBlocker quietMemo(m_memo);
    m_memo->setPlainText(m_choice.sql.join(u'\n'));
    const QSignalBlocker quietCustom(m_custom);
    m_custom->setChecked(m_choice.mode == DataMode::Custom);
    m_memo->setReadOnly(m_choice.mode != DataMode::Custom);
    // In Custom mode the tables page and the sort page are disabled, because neither feeds a
    // user-written query.
    m_pages->widget(0)->setEnabled(m_choice.mode != DataMode::Custom);
    m_sort->setEnabled(m_choice.mode != DataMode::Custom);
    const QSignalBlocker quietUse(m_useData);
    m_useData->setChecked(m_choice.useData);
}

void Tveritabani2::showKind()
{
    m_kind->setText(datatexts::KindPrefix + (m_connected ? kindCaption(m_paper.ConString) : QStringLiteral("Yok")));
}

void Tveritabani2::chooseTable(QListWidgetItem* item)
{
    // Unchecking, or checking the table already chosen, only restores the check to match
    // m_choice.table.
    if (item->checkState() != Qt::Checked || item->text() == m_choice.table) {
        const QSignalBlocker quiet(m_tables);
        item->setCheckState(item->text() == m_choice.table ? Qt::Checked : Qt::Unchecked);
        return;
    }
    m_choice.table = item->text();
    // A new table restarts the generated query: the sort lines and filter are dropped and the
    // fields are reread from the table.
    m_choice.mode = DataMode::Generated;
    m_choice.sortLines.clear();
    m_choice.filter.clear();
    m_choice.fields.clear();
    m_choice.fields = tableFields(m_choice.table);
    regenerate(m_choice);
    // showChoice rebuilds the list, so only the new table stays checked.
    showChoice();
}

QStringList Tveritabani2::tableFields(const QString& table) const
{
    // Through a query: the driver's own field listing takes a '.' in a file's name for a schema.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // The filter "1 = 0" returns no rows, but the result record still names every column.
    query.exec(data::statementFor(generatedSql(table, {}, QStringLiteral("1 = 0")).join(u'\n'),
                                  sourceKind(m_paper.ConString)));
    QStringList fields;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        fields << record.fieldName(i);
    return fields;
}

void Tveritabani2::sortChanged()
{
    m_choice.sortLines = m_sort->sortLines();
    // In Custom mode regenerate leaves the SQL alone, so the memo just shows the same text again.
    regenerate(m_choice);
    // Blocked so that memoEdited does not read the memo back into m_choice.
    const QSignalBlocker quiet(m_memo);
    m_memo->setPlainText(m_choice.sql.join(u'\n'));
}

void Tveritabani2::setCustomSql(bool custom)
{
    // Leaving Custom mode regenerates the memo and discards the typed query when tables are known;
    // entering it keeps the current text as a start.
    m_choice.mode = custom ? DataMode::Custom : DataMode::Generated;
    regenerate(m_choice);
    showChoice();
}

void Tveritabani2::memoEdited()
{
    // Outside Custom mode the memo is read-only, and m_choice.sql comes from regenerate.
    if (m_choice.mode == DataMode::Custom)
        m_choice.sql = m_memo->toPlainText().split(u'\n');
}

bool Tveritabani2::browse(const QString& prefix)
{
    QString error;
    const data::SourceKind kind = sourceKind(m_paper.ConString);
    // Without a connection nothing runs and no box appears; the count is still shown, with a fit
    // limit of 0.
    const bool ok =
        m_connected && m_rows->setStatement(data::statementFor(effectiveSql(m_choice), kind), takesLimit(kind), &error);
    if (!ok && m_connected)
        QMessageBox::critical(this, datatexts::ErrorCaption, datatexts::BrowseError + error);
    // Columns are fitted only after a successful run that has fewer than FitLimit rows.
    m_browse->showCount(prefix, ok ? FitLimit : 0);
    return ok;
}

void Tveritabani2::addFilter(const QString& field, data::FilterOperator op, const QVariant& value)
{
    // The new condition joins any earlier ones; regenerate or effectiveSql then puts the filter
    // into the statement.
    m_choice.filter = data::extendFilter(m_choice.filter, data::filterCondition(field, op, value));
    regenerate(m_choice);
    showChoice();
    browse(datatexts::FilteredRows);
}

void Tveritabani2::removeFilter()
{
    // Every filter condition is removed at once.
    m_choice.filter.clear();
    regenerate(m_choice);
    showChoice();
    browse(datatexts::ListedRows);
}

qint64 Tveritabani2::recordCount() const
{
    return m_rows->recordCount();
}

QStringList Tveritabani2::resultFields() const
{
    return m_rows->fieldNames();
}

void Tveritabani2::accept()
{
    // The count and the fields stored are those of the statement as it stands now.
    if (m_connected && !browse(datatexts::ListedRows))
        return;
    QDialog::accept();
}

void Tveritabani2::editConnection()
{
    if (!m_wizard)
        return;
    // The connection closes before the wizard runs, because the wizard can change m_paper's
    // connection string.
    disconnectSource();
    const bool finished = m_wizard(this, m_paper);
    // The paper is reread whether or not the wizard finished, so the dialog reconnects to whatever
    // source is now stored.
    fillFromPaper();
    // After a finished wizard, a statement that fails on the new source closes the dialog as
    // rejected.
    if (finished && m_connected && !browse(datatexts::ListedRows))
        reject();
}

void Tveritabani2::showFailure(const QString& text)
{
    // The fixed error text comes first, then the detail on its own line.
    QMessageBox::critical(this, datatexts::ErrorCaption, datatexts::ErrorText + u'\n' + text);
}

} // namespace kalvora::app
