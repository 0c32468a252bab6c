#pragma once

#include "data/QueryText.h"
#include "designer/data/WizardHook.h"
#include "designer/data/DataChoice.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTabWidget;

namespace kalvora::app {

class BrowsePage;
class PagedRows;
class SortPage;

// "Veritabanı": the table, sort order and query of a design's data source, and its rows to
// browse and filter. It holds its own connection to the source while it is open; "&Tamam"
// (result 1) leaves the choice in `choice()` for the caller to store, "&Vazgeç" gives result 2.
class Tveritabani2 final : public QDialog {
    Q_OBJECT
public:
    // `baseFolder`: the design's folder, against which a relative data file is read.
    Tveritabani2(PaperOptions& paper, QString baseFolder, ConnectionWizard wizard, QWidget* parent = nullptr);
    ~Tveritabani2() override;

    const DataChoice& choice() const { return m_choice; }
    // The record count and the fields of the statement as last browsed or confirmed.
    qint64 recordCount() const;
    QStringList resultFields() const;

    QTabWidget* pages() const { return m_pages; }
    QListWidget* tableList() const { return m_tables; }
    SortPage* sortPage() const { return m_sort; }
    QPlainTextEdit* memo() const { return m_memo; }
    QCheckBox* customSqlBox() const { return m_custom; }
    BrowsePage* browsePage() const { return m_browse; }
    QLabel* kindLabel() const { return m_kind; }

    // Runs the statement into the grid; an error is shown in a box. `prefix` heads the count.
    bool browse(const QString& prefix);

    void accept() override;

private:
    QWidget* buildTablesPage();
    QWidget* buildSqlPage();
    void buildButtons(QLayout* layout);
    void fillFromPaper();
    bool connectSource(QString* error);
    void disconnectSource();
    void showChoice();
    void showKind();
    void chooseTable(QListWidgetItem* item);
    QStringList tableFields(const QString& table) const;
    void setCustomSql(bool custom);
    void sortChanged();
    void memoEdited();
    void addFilter(const QString& field, data::FilterOperator op, const QVariant& value);
    void removeFilter();
    void editConnection();
    void showFailure(const QString& text);

    PaperOptions& m_paper;
    QString m_baseFolder;
    ConnectionWizard m_wizard;
    DataChoice m_choice;
    QString m_connectionName;
    bool m_connected = false;
    PagedRows* m_rows = nullptr;
    QTabWidget* m_pages = nullptr;
    QListWidget* m_tables = nullptr;
    QCheckBox* m_useData = nullptr;
    SortPage* m_sort = nullptr;
    QCheckBox* m_custom = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    BrowsePage* m_browse = nullptr;
    QLabel* m_kind = nullptr;
};

} // namespace kalvora::app
