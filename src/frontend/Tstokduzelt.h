#pragma once

// The stock card: a new item or the change of one.

#include "frontend/Prompts.h"
#include "frontend/StockCardRules.h"

#include <QDialog>
#include <QVariant>

class QFormLayout;
class QLineEdit;

namespace kalvora::frontend {

class StockStore;

enum class TDurum { dYeni, dDegistir };

class Tstokduzelt : public QDialog {
    Q_OBJECT
public:
    Tstokduzelt(StockStore& store, TDurum durum, Prompts prompts, QWidget* parent = nullptr);

    // The row being changed (dDegistir): its ID and its values as displayed.
    void setRow(const QVariant& id, const StockCardInput& values);
    StockCardInput values() const;
    QLineEdit* field(StockField which) const;

public slots:
    // Validates, writes and closes with OK; on a failed check the field is selected and focused.
    void save();

private:
    void addField(QFormLayout* form, const QString& label, QLineEdit*& edit, int maxLength);

    StockStore& m_store;
    TDurum m_durum;
    Prompts m_prompts;
    QVariant m_id;
    QLineEdit* m_barkod = nullptr;
    QLineEdit* m_kod = nullptr;
    QLineEdit* m_aciklama = nullptr;
    QLineEdit* m_fiyat = nullptr;
    QLineEdit* m_sonSeri = nullptr;
};

} // namespace kalvora::frontend
