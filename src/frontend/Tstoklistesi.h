#pragma once

// The stock list: a read-only grid of the items, for browsing or for picking one.

#include "frontend/Prompts.h"
#include "frontend/StockCardRules.h"

#include <QDialog>
#include <QSqlDatabase>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QSqlQueryModel;
class QTableView;

namespace kalvora::frontend {

class StockStore;
class Tstokduzelt;

enum class TListeDurumu { dnormal, dekle };

struct PickedStock {
    QString barkod;
    QString kod;
    QString aciklama;
    QVariant serino;
};

class Tstoklistesi : public QDialog {
    Q_OBJECT
public:
    Tstoklistesi(QSqlDatabase db, StockStore& store, TListeDurumu durum, Prompts prompts, QWidget* parent = nullptr);
    ~Tstoklistesi() override;

    // Runs a stock card modally; replaceable so the card can be filled without a user.
    std::function<int(Tstokduzelt&)> runCard;

    void openQuery();
    QTableView* grid() const { return m_grid; }
    QString footerText() const;
    bool showsNoData() const;
    const std::optional<PickedStock>& picked() const { return m_picked; }

public slots:
    void addItem();
    void changeItem();
    void closeWindow();

private:
    void buildButtons(QBoxLayout* layout);
    void buildKeys();
    void rowActivated(const QModelIndex& index);
    void updateFooter();
    StockCardInput rowValues(int row) const;
    QVariant cell(int row, int column) const;

    QSqlDatabase m_db;
    StockStore& m_store;
    TListeDurumu m_durum;
    Prompts m_prompts;
    QSqlQueryModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_footer = nullptr;
    QLabel* m_noData = nullptr;
    std::optional<PickedStock> m_picked;
};

} // namespace kalvora::frontend
