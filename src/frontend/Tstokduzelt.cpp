/*
 * Edits one stock card, either a new item or a change to an existing one, as chosen by the TDurum
 * given to the constructor. The constructor builds five length-limited fields, and setRow fills
 * them before a change. save reads them back through values(), checks them with ValidateStockCard,
 * converts the price and the last serial, and writes through the StockStore as an insert or an
 * update. The dialog closes with accept only after the store reports success. F2 and F3 work the
 * same as the two buttons.
 */
#include "frontend/Tstokduzelt.h"

#include "frontend/Messages.h"
#include "frontend/StockStore.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kalvora::frontend {

Tstokduzelt::Tstokduzelt(StockStore& store, TDurum durum, Prompts prompts, QWidget* parent)
    : QDialog(parent), m_store(store), m_durum(durum), m_prompts(std::move(prompts))
{
    setWindowTitle(durum == TDurum::dYeni ? QStringLiteral("Yeni Stok Kartı") : QStringLiteral("Değiştir"));
    auto* form = new QFormLayout;
    addField(form, QStringLiteral("Barkod:"), m_barkod, 50);
    addField(form, QStringLiteral("Kod:"), m_kod, 50);
    addField(form, QStringLiteral("Açıklama:"), m_aciklama, 100);
    addField(form, QStringLiteral("Fiyat:"), m_fiyat, 20);
    addField(form, QStringLiteral("Son Seri:"), m_sonSeri, 20);
    // Price and last serial start at "0" for a new card; setRow overwrites both when an existing
    // row is changed.
    m_fiyat->setText(QStringLiteral("0"));
    m_sonSeri->setText(QStringLiteral("0"));

    auto* kaydet = new QPushButton(QStringLiteral("F2 - Kaydet"));
    auto* vazgec = new QPushButton(QStringLiteral("F3 - Vazgeç"));
    // With auto-default off, pressing Enter in a field does not click Save or Cancel; only the
    // buttons or F2/F3 do.
    kaydet->setAutoDefault(false);
    vazgec->setAutoDefault(false);
    connect(kaydet, &QPushButton::clicked, this, &Tstokduzelt::save);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    // The shortcuts are children of the dialog, so they are destroyed with it.
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, &Tstokduzelt::save);
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(kaydet);
    buttons->addWidget(vazgec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// The member pointer is passed by reference and filled here; maxLength caps how many characters
// can be typed, for example 50 for the barcode.
void Tstokduzelt::addField(QFormLayout* form, const QString& label, QLineEdit*& edit, int maxLength)
{
    edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    form->addRow(label, edit);
}

void Tstokduzelt::setRow(const QVariant& id, const StockCardInput& values)
{
    // The ID is kept only for updateItem; in dYeni mode it stays empty and is never used.
    m_id = id;
    m_barkod->setText(values.barkod);
    m_kod->setText(values.kod);
    m_aciklama->setText(values.aciklama);
    m_fiyat->setText(values.fiyat);
    m_sonSeri->setText(values.sonSeri);
}

StockCardInput Tstokduzelt::values() const
{
    return {m_barkod->text(), m_kod->text(), m_aciklama->text(), m_fiyat->text(), m_sonSeri->text()};
}

QLineEdit* Tstokduzelt::field(StockField which) const
{
    switch (which) {
    case StockField::Barkod: return m_barkod;
    case StockField::Kod: return m_kod;
    case StockField::Aciklama: return m_aciklama;
    case StockField::Fiyat: return m_fiyat;
    case StockField::SonSeri: return m_sonSeri;
    }
    // This is reached only if the value is outside the enum, so callers always get a usable field.
    return m_barkod;
}

void Tstokduzelt::save()
{
    const StockCardInput input = values();
    const QLocale locale;
    // On a failed check the dialog stays open, and the offending field is selected and focused so
    // the user can retype it.
    if (const auto failure = ValidateStockCard(input, locale)) {
        m_prompts.warning(this, text::HataBaslik, failure->message);
        field(failure->field)->selectAll();
        field(failure->field)->setFocus();
        return;
    }
    // Validation and ReadPrice use the same default locale, so both agree on the decimal
    // separator. A last serial that ReadInt16 cannot read becomes 0.
    const StockItem item{input.barkod, input.kod, input.aciklama, ReadPrice(input.fiyat, locale),
                         ReadInt16(input.sonSeri).value_or(0)};
    QString error;
    // The store fills the error text only when the write fails; it is then shown, and the dialog
    // stays open for a retry or a cancel.
    const bool written =
        m_durum == TDurum::dYeni ? m_store.insertItem(item, &error) : m_store.updateItem(m_id, item, &error);
    if (!written) {
        m_prompts.error(this, text::HataBaslik, error);
        return;
    }
    // exec() returns Accepted only when the item was written.
    accept();
}

} // namespace kalvora::frontend
