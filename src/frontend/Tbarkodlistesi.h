#pragma once

// The print list window: pick an item, add a serial range to the print list, hand a design to
// the designer.

#include "frontend/DesignerLauncher.h"
#include "frontend/PrintListRules.h"
#include "frontend/Prompts.h"

#include <QDialog>
#include <QSqlDatabase>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSqlQueryModel;
class QTableView;

namespace kalvora::frontend {

class StockStore;
class Tstoklistesi;

// The fields of the window, for the windows' own code and for tests.
struct PrintListFields {
    QLineEdit* barkod = nullptr;
    QLineEdit* kod = nullptr;
    QLineEdit* aciklama = nullptr;
    QLineEdit* sonSeri = nullptr;
    QLineEdit* parti = nullptr;
    QLineEdit* adet = nullptr;
    QLineEdit* seriBaslangic = nullptr;
    QLineEdit* seriBitis = nullptr;
    QLineEdit* tarih = nullptr;
    QCheckBox* otomatikGuncelle = nullptr;
};

class Tbarkodlistesi : public QDialog {
    Q_OBJECT
public:
    Tbarkodlistesi(QSqlDatabase db, StockStore& store, DesignerLauncher launcher, QString designsFolder,
                   Prompts prompts, QWidget* parent = nullptr);
    ~Tbarkodlistesi() override;

    // Runs the stock list for picking; replaceable so an item can be picked without a user.
    std::function<int(Tstoklistesi&)> runPicker;

    const PrintListFields& fields() const { return m_fields; }
    QListWidget* designs() const { return m_designs; }
    QTableView* grid() const { return m_grid; }
    QString countText() const;
    int rowCount() const;

public slots:
    void pickStock();
    void addRows();
    void printDesign();
    void editDesign();
    void deletePrintList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildStockBox();
    QWidget* buildSerialBox();
    QWidget* buildDesignBox();
    QLayout* buildBottomBar();
    void openQuery();
    PrintListInput input() const;
    QLineEdit* fieldOf(PrintField field) const;
    void refuse(QLineEdit* field, const QString& message);
    QString selectedDesign();

    QSqlDatabase m_db;
    StockStore& m_store;
    DesignerLauncher m_launcher;
    QString m_designsFolder;
    Prompts m_prompts;
    PrintListFields m_fields;
    QListWidget* m_designs = nullptr;
    QSqlQueryModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace kalvora::frontend
