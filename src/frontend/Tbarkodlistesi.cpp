/*
 * Implements the print-list dialog: a stock is picked from a modal stock list, the serial range
 * and lot are typed, and "Ekle" validates them, builds one row per serial and writes the rows and
 * the last serial in one StockStore transaction. The grid shows BASKILISTESI through a query model
 * that is cleared before every write and reloaded after it. Design files from the designs folder
 * are handed to the DesignerLauncher for printing or editing.
 */
#include "frontend/Tbarkodlistesi.h"

#include "frontend/GridQuery.h"

#include "frontend/Messages.h"
#include "frontend/SerialCount.h"
#include "frontend/SqlTexts.h"
#include "frontend/StockStore.h"
#include "frontend/Tstoklistesi.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kalvora::frontend {

namespace {

// Header names given to LoadGrid by position; they follow the column order of sql::PrintList.
const char* const ColumnNames[] = {"ID",    "BARKOD",         "KOD",          "ACIKLAMA", "SERI", "PARTI",
                                   "TARIH", "OPTIKBARKODTUM", "OPTTIKYAZITUM"};

// Every text field of the dialog is created here, with a limit of 32767 unless a shorter one is
// given.
QLineEdit* addField(QFormLayout* form, const QString& label, int maxLength = 32767)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    form->addRow(label, edit);
    return edit;
}

// Auto-default is off so that Enter in a field does not press a button of the dialog.
QPushButton* plainButton(const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    return button;
}

} // namespace

Tbarkodlistesi::Tbarkodlistesi(QSqlDatabase db, StockStore& store, DesignerLauncher launcher, QString designsFolder,
                               Prompts prompts, QWidget* parent)
    : QDialog(parent), m_db(std::move(db)), m_store(store), m_launcher(std::move(launcher)),
      m_designsFolder(std::move(designsFolder)), m_prompts(std::move(prompts)), m_model(new QSqlQueryModel(this)),
      m_grid(new QTableView), m_count(new QLabel)
{
    // The default runs the picker modally; because runPicker is a replaceable member, another
    // function can return a result without showing the picker.
    runPicker = [](Tstoklistesi& list) { return list.exec(); };
    setWindowTitle(QStringLiteral("Baskı Listesi"));
    auto* top = new QHBoxLayout;
    top->addWidget(buildStockBox());
    top->addWidget(buildSerialBox());
    top->addWidget(buildDesignBox());
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Basılacak Etiketler")));
    layout->addWidget(m_grid, 1);
    layout->addLayout(buildBottomBar());
    // m_designs exists only after buildDesignBox has run, so this loop must come after the boxes
    // are built.
    for (const QString& file : DesignFiles(m_designsFolder))
        m_designs->addItem(file);
    // The grid and the count label are filled at construction, before the dialog is shown.
    openQuery();
}

Tbarkodlistesi::~Tbarkodlistesi()
{
    m_model->clear(); // the query goes before the connection may close
}

QWidget* Tbarkodlistesi::buildStockBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Stok Bilgileri "));
    auto* form = new QFormLayout(box);
    m_fields.barkod = addField(form, QStringLiteral("Barkod:"), 50);
    m_fields.kod = addField(form, QStringLiteral("Kod:"), 50);
    m_fields.aciklama = addField(form, QStringLiteral("Açıklama:"), 100);
    m_fields.sonSeri = addField(form, QStringLiteral("Basılan Son Seri:"));
    m_fields.sonSeri->setReadOnly(true);
    auto* cagir = plainButton(QStringLiteral("Stok Çağır"));
    connect(cagir, &QPushButton::clicked, this, &Tbarkodlistesi::pickStock);
    form->addRow(cagir);
    return box;
}

QWidget* Tbarkodlistesi::buildSerialBox()
{
    auto* box = new QGroupBox(QStringLiteral("Parti / Seri bilgileri "));
    auto* form = new QFormLayout(box);
    m_fields.parti = addField(form, QStringLiteral("Parti/Lot:"));
    m_fields.adet = addField(form, QStringLiteral("Basılacak Adet:"));
    m_fields.adet->setReadOnly(true);
    m_fields.seriBaslangic = addField(form, QStringLiteral("Seri Başlangıç:"));
    m_fields.seriBitis = addField(form, QStringLiteral("Seri Bitiş:"));
    m_fields.tarih = addField(form, QStringLiteral("Tarih:"), 6);
    // Only digits can be typed in the serial fields, so a minus sign never reaches the count.
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    m_fields.seriBaslangic->setValidator(new QRegularExpressionValidator(digits, this));
    m_fields.seriBitis->setValidator(new QRegularExpressionValidator(digits, this));
    // textEdited fires only when the user types, so the serial start set by pickStock leaves the
    // count unchanged until a key is pressed. Start "5" and end "3" show 0 here but -1 after a key
    // in the end field.
    connect(m_fields.seriBaslangic, &QLineEdit::textEdited, this, [this] {
        m_fields.adet->setText(CountAfterStartTyped(m_fields.seriBaslangic->text(), m_fields.seriBitis->text()));
    });
    connect(m_fields.seriBitis, &QLineEdit::textEdited, this, [this] {
        m_fields.adet->setText(CountAfterEndTyped(m_fields.seriBaslangic->text(), m_fields.seriBitis->text()));
    });
    auto* ekle = plainButton(QStringLiteral("Ekle"));
    connect(ekle, &QPushButton::clicked, this, &Tbarkodlistesi::addRows);
    m_fields.otomatikGuncelle = new QCheckBox(QStringLiteral("Seri Otomatik Güncelle"));
    // Checked by default, so a stored range also moves the item's last serial.
    m_fields.otomatikGuncelle->setChecked(true);
    form->addRow(ekle, m_fields.otomatikGuncelle);
    return box;
}

QWidget* Tbarkodlistesi::buildDesignBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Tasarımlar "));
    auto* layout = new QVBoxLayout(box);
    m_designs = new QListWidget;
    layout->addWidget(m_designs);
    return box;
}

QLayout* Tbarkodlistesi::buildBottomBar()
{
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_count);
    bar->addStretch();
    const auto add = [this, bar](const QString& caption, void (Tbarkodlistesi::*slot)()) {
        auto* button = plainButton(caption);
        connect(button, &QPushButton::clicked, this, slot);
        bar->addWidget(button);
    };
    add(QStringLiteral("Yazdır"), &Tbarkodlistesi::printDesign);
    add(QStringLiteral("Tasarım"), &Tbarkodlistesi::editDesign);
    add(QStringLiteral("Baskı Listesini Sil"), &Tbarkodlistesi::deletePrintList);
    auto* kapat = plainButton(QStringLiteral("Kapat"));
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(kapat);
    return bar;
}

void Tbarkodlistesi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Selects the first design on show, so printing works without a click when designs exist.
    if (m_designs->count() > 0 && !m_designs->currentItem())
        m_designs->setCurrentRow(0);
}

void Tbarkodlistesi::openQuery()
{
    // A load error is shown, but the row count label is still refreshed afterwards.
    if (const QString error = LoadGrid(m_db, sql::PrintList, *m_model, *m_grid, ColumnNames); !error.isEmpty())
        m_prompts.error(this, text::HataBaslik, error);
    m_grid->resizeRowsToContents();
    m_count->setText(text::EtiketSayisi + QString::number(rowCount()));
}

int Tbarkodlistesi::rowCount() const
{
    return m_model->rowCount();
}

QString Tbarkodlistesi::countText() const
{
    return m_count->text();
}

void Tbarkodlistesi::pickStock()
{
    Tstoklistesi list(m_db, m_store, TListeDurumu::dekle, m_prompts, this);
    list.openQuery();
    // Nothing changes when the picker is not accepted or has no picked item.
    if (runPicker(list) != QDialog::Accepted || !list.picked())
        return;
    const PickedStock& item = *list.picked();
    m_fields.barkod->setText(item.barkod);
    m_fields.kod->setText(item.kod);
    m_fields.aciklama->setText(item.aciklama);
    // The next serial is the stored one plus 1, computed as a 64-bit number, so 32767 becomes
    // 32768, which the range check then refuses while serial updating is on.
    m_fields.seriBaslangic->setText(QString::number(item.serino.toLongLong() + 1));
    m_fields.sonSeri->setText(item.serino.toString());
    m_fields.parti->setFocus();
    m_fields.parti->selectAll();
}

PrintListInput Tbarkodlistesi::input() const
{
    return {m_fields.barkod->text(),        m_fields.kod->text(),
            m_fields.aciklama->text(),      m_fields.parti->text(),
            m_fields.seriBaslangic->text(), m_fields.seriBitis->text(),
            m_fields.tarih->text(),         m_fields.otomatikGuncelle->isChecked()};
}

QLineEdit* Tbarkodlistesi::fieldOf(PrintField field) const
{
    switch (field) {
    case PrintField::Barkod: return m_fields.barkod;
    case PrintField::Aciklama: return m_fields.aciklama;
    case PrintField::Parti: return m_fields.parti;
    case PrintField::SeriBaslangic: return m_fields.seriBaslangic;
    case PrintField::SeriBitis: return m_fields.seriBitis;
    }
    return m_fields.barkod;
}

void Tbarkodlistesi::refuse(QLineEdit* field, const QString& message)
{
    m_prompts.warning(this, text::HataBaslik, message);
    // The failing field's text is selected and focused so the user can retype it at once.
    field->selectAll();
    field->setFocus();
}

void Tbarkodlistesi::addRows()
{
    const PrintListInput in = input();
    // A passing validation guarantees a readable range of at least one row and, with serial
    // updating on, a last serial within 16 bits; rows.back() and the qint16 cast below depend on
    // both.
    if (const auto failure = ValidatePrintList(in)) {
        refuse(fieldOf(failure->field), failure->message);
        return;
    }
    const std::vector<PrintRow> rows = BuildPrintRows(in);
    std::optional<qint16> lastSerial;
    if (in.updateSerial)
        lastSerial = qint16(rows.back().seri);
    // The grid's query is let go before the write, and openQuery reloads the grid whether or not
    // the write succeeded.
    m_model->clear();
    QString error;
    const bool written = m_store.appendPrintRows(rows, lastSerial, &error);
    openQuery();
    if (!written) {
        m_prompts.error(this, text::HataBaslik, text::EklemeOlmadi + QLatin1Char('\n') + error);
        return;
    }
    // On success with updating on, the last-serial field shows the range's end; for example, a
    // range of 5 to 7 shows 7.
    if (lastSerial)
        m_fields.sonSeri->setText(QString::number(*lastSerial));
    m_prompts.information(this, text::EklemeBilgiBaslik, text::EklemeBitti);
}

QString Tbarkodlistesi::selectedDesign()
{
    const auto* item = m_designs->currentItem();
    // An empty path means nothing is selected, and the callers then do nothing after this warning.
    if (!item) {
        m_prompts.warning(this, text::HataBaslik, text::TasarimSecilmedi);
        return {};
    }
    // The list item's text is joined to the designs folder to form the path.
    return QDir(m_designsFolder).filePath(item->text());
}

void Tbarkodlistesi::printDesign()
{
    const QString design = selectedDesign();
    // A false result from the launcher means the designer could not be started, which is reported
    // as an error.
    if (!design.isEmpty() && !m_launcher.print(design))
        m_prompts.error(this, text::HataBaslik, text::TasarimciBaslamadi);
}

void Tbarkodlistesi::editDesign()
{
    const QString design = selectedDesign();
    if (!design.isEmpty() && !m_launcher.edit(design))
        m_prompts.error(this, text::HataBaslik, text::TasarimciBaslamadi);
}

void Tbarkodlistesi::deletePrintList()
{
    if (m_prompts.question(this, text::SoruBaslik, text::SilmeSorusu)) {
        // Follows the same order as addRows: release the grid's query, write, then reload the
        // grid.
        m_model->clear();
        QString error;
        const bool deleted = m_store.deletePrintList(&error);
        openQuery();
        if (deleted)
            m_prompts.information(this, text::BilgiBaslik, text::ListeSilindi);
        else
            m_prompts.error(this, text::HataBaslik, error);
    }
    // Focus returns to the barcode field whether or not the deletion was confirmed.
    m_fields.barkod->setFocus();
    m_fields.barkod->selectAll();
}

} // namespace kalvora::frontend
