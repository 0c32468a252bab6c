/*
 * Lets the user choose "Özel Ayar" or a stock from the label catalogue, filtered by a search text
 * and optionally by the selected printer's sheet. Selection flows down a chain: reload fills the
 * brands, loadNames the names of the current brand, loadDetails draws the current stock through
 * showStock. The list helper fills with signals blocked and each step calls the next itself, so a
 * refill runs each step once; user row changes enter the same chain through signals. m_found
 * carries the search results from reload to loadNames, and both decide between catalogue queries
 * and m_found by the same trimmed search text.
 */
#include "designer/newlabel/StockPage.h"

#include "designer/newlabel/GeometrySpins.h"
#include "designer/newlabel/StartPage.h"
#include "surface/sheet/SheetPicture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kalvora::app {

namespace {

// The sheet limit when the list is not filtered by the printer: larger than any stock.
constexpr double Unlimited = 1000;

// Signals are blocked so clear, addItems and setCurrentRow don't fire currentRowChanged; row 0 is
// selected so the following step has an entry to load.
void select(QListWidget* list, const QStringList& entries)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    if (!entries.isEmpty())
        list->setCurrentRow(0);
}

QString currentText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

} // namespace

StockPage::StockPage(QString cataloguePath, std::function<QSizeF()> printerSheet, QWidget* parent)
    : QWidget(parent), m_cataloguePath(std::move(cataloguePath)), m_printerSheet(std::move(printerSheet))
{
    setObjectName(QStringLiteral("Uc"));
    m_ozelAyar = new QRadioButton(QStringLiteral("Özel Ayar"), this);
    m_sablonlar = new QRadioButton(QStringLiteral("Etiket Şbalonları"), this);
    m_yaziciyaGore = new QCheckBox(QStringLiteral("Seçilen Yazıcıya Göre Listele"), this);
    m_arama = new QLineEdit(this);
    m_arama->setPlaceholderText(QStringLiteral("Ara: marka, etiket adı veya 70x37"));
    m_arama->setAccessibleName(QStringLiteral("Ara"));
    m_arama->setClearButtonEnabled(true);
    m_firmalar = new QListWidget(this);
    m_firmalar->setAccessibleName(QStringLiteral("Firmalar"));
    m_etiketler = new QListWidget(this);
    m_etiketler->setAccessibleName(QStringLiteral("Etiketler"));
    m_picture = new surface::TSayfaOzellikleri(this);
    m_picture->setObjectName(QStringLiteral("PaintSayfa1"));
    m_picture->setAccessibleName(QStringLiteral("Etiket Sayfası"));
    m_picture->setTipi(surface::TSekilType::stKoseli);
    m_picture->setFixedSize(m_picture->sizeHint());
    m_sizeCaption = new QLabel(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_ozelAyar, 0, 0);
    grid->addWidget(m_sablonlar, 0, 1);
    grid->addWidget(m_yaziciyaGore, 0, 2);
    grid->addWidget(m_arama, 1, 0, 1, 2);
    grid->addWidget(m_firmalar, 2, 0);
    grid->addWidget(m_etiketler, 2, 1);
    grid->addWidget(m_picture, 1, 2, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(m_sizeCaption, 3, 2);
    grid->setRowStretch(2, 1);

    // The radio connection is made only afterwards, so useCatalogue(false) is called directly to
    // disable the lists; it does not open the catalogue.
    m_ozelAyar->setChecked(true);
    useCatalogue(false);
    connect(m_sablonlar, &QRadioButton::toggled, this, &StockPage::useCatalogue);
    // Dropping the catalogue makes the next use open it again; the lists are cleared even when
    // templates are not active.
    connect(m_yaziciyaGore, &QCheckBox::toggled, this, [this] {
        m_firmalar->clear();
        m_etiketler->clear();
        m_catalogue.reset();
        if (m_sablonlar->isChecked())
            reload();
    });
    // Each edit of the search text reruns the query while templates are active.
    connect(m_arama, &QLineEdit::textChanged, this, [this] {
        if (m_sablonlar->isChecked())
            reload();
    });
    connect(m_firmalar, &QListWidget::currentRowChanged, this, &StockPage::loadNames);
    connect(m_etiketler, &QListWidget::currentRowChanged, this, &StockPage::loadDetails);
}

StockPage::~StockPage() = default;

void StockPage::useCatalogue(bool on)
{
    m_picture->setVisible(on);
    // The caption is hidden on either switch and shown again only by showStock.
    m_sizeCaption->setVisible(false);
    m_firmalar->setEnabled(on);
    m_etiketler->setEnabled(on);
    m_arama->setEnabled(on);
    if (on)
        reload();
}

data::SheetLimit StockPage::limit() const
{
    if (m_yaziciyaGore->isChecked()) {
        // The callback runs on every limit() call, so one reload can measure the printer sheet
        // more than once.
        const QSizeF sheet = m_printerSheet();
        return {sheet.width(), sheet.height()};
    }
    return {Unlimited, Unlimited};
}

const data::LabelCatalogue* StockPage::catalogue()
{
    // On failure nothing is kept, so the next call tries to open again and shows the error again.
    if (!m_catalogue) {
        QString error;
        m_catalogue = data::LabelCatalogue::open(m_cataloguePath, &error);
        if (!m_catalogue)
            reportError(m_cataloguePath.isEmpty() ? QStringLiteral("etiket-katalog.sqlite: not found") : error);
    }
    return m_catalogue.get();
}

bool StockPage::reportError(const QString& message)
{
    // An empty message means no error; the return value tells the caller whether to stop.
    if (message.isEmpty())
        return false;
    QMessageBox::critical(this, QStringLiteral("Hata"), message);
    return true;
}

void StockPage::reload()
{
    // Clearing first leaves both lists empty when the catalogue cannot be opened or a query
    // reports an error.
    m_firmalar->clear();
    m_etiketler->clear();
    const data::LabelCatalogue* c = catalogue();
    if (!c)
        return;
    const QString text = m_arama->text().trimmed();
    QStringList brands;
    // Without search text the catalogue lists the brands and m_found is emptied; with text, brands
    // come from the found stocks in first-seen order without duplicates, so found
    // (A,x),(B,y),(A,z) gives brands A, B.
    if (text.isEmpty()) {
        m_found.clear();
        brands = c->brands(limit());
    } else {
        m_found = c->search(text, limit());
        for (const data::LabelStock& s : m_found) {
            if (!brands.contains(s.FIRMA))
                brands << s.FIRMA;
        }
    }
    // The error is checked after the query, so on error the brand list stays empty.
    if (reportError(c->error()))
        return;
    select(m_firmalar, brands);
    loadNames();
}

void StockPage::loadNames()
{
    const data::LabelCatalogue* c = catalogue();
    const QString brand = currentText(m_firmalar);
    if (!c || brand.isEmpty())
        return;
    QStringList names;
    // For brand A in the example above the search branch gives names x, z.
    if (m_arama->text().trimmed().isEmpty()) {
        names = c->names(brand, limit());
    } else {
        for (const data::LabelStock& s : m_found) {
            if (s.FIRMA == brand)
                names << s.ADI;
        }
    }
    if (reportError(c->error()))
        return;
    select(m_etiketler, names);
    loadDetails();
}

void StockPage::loadDetails()
{
    const data::LabelCatalogue* c = catalogue();
    const QString name = currentText(m_etiketler);
    if (!c || name.isEmpty())
        return;
    // When no stock matches, the picture keeps the previous stock; any catalogue error is reported
    // either way.
    if (const auto stock = c->details(currentText(m_firmalar), name, limit()))
        showStock(*stock);
    reportError(c->error());
}

void StockPage::showStock(const data::LabelStock& s)
{
    surface::TSayfaOzellikleri& p = *m_picture;
    showGrid(p, {s.GENISLIK, s.YUKSEKLIK, s.SUTUNARASI, s.SATIRARASI, s.SOLBOSLUK, s.USTBOSLUK, s.SATIR, s.SUTUN,
                 s.SAYFAGENISLIGI, s.SAYFAYUKSEKLIGI});
    p.setEtiketAdi(s.ADI);
    // ShapeType 1 selects the elliptical shape; any other value does not.
    p.setSekilEllips(s.ShapeType == 1);
    // EllipseWidth is truncated to an int for the corner.
    p.setKose(int(s.EllipseWidth));
    p.setTipi(surface::TSekilType::stKoseli);
    m_sizeCaption->setText(sheetSizeCaption(s.SAYFAGENISLIGI, s.SAYFAYUKSEKLIGI, s.GENISLIK, s.YUKSEKLIK));
    m_sizeCaption->show();
}

} // namespace kalvora::app
