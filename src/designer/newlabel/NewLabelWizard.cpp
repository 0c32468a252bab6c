/*
 * Runs the new-label wizard: four stacked pages (start, printer, stock and custom sheet) behind
 * Cancel, Back and Next buttons. Next on the stock page copies the chosen stock into the custom
 * page, and choosing an existing design copies that design's sheet there too; choice() reads the
 * custom page's picture at the end. m_deviceSettings is a working document that holds the selected
 * printer's settings; a printer click switches it and the properties button edits it.
 * measurePrinterSheet reads the page size from it for the stock page. runNewLabelWizard returns a
 * choice only when the dialog ends with Finished.
 */
#include "designer/newlabel/NewLabelWizard.h"

#include "designer/mainwindow/LabelPreview.h"
#include "designer/newlabel/CustomSheetPage.h"
#include "designer/newlabel/GeometrySpins.h"
#include "designer/newlabel/PrinterPage.h"
#include "designer/newlabel/StartPage.h"
#include "designer/newlabel/StockPage.h"
#include "designer/printing/PrinterSettings.h"
#include "model/document/BlockDocument.h"
#include "surface/sheet/SheetPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

// The values are the stack indexes, in the order the constructor adds the pages.
enum Page { Default, Iki, Uc, Bes };

} // namespace

Tyeni_etiket_sihirbazi::Tyeni_etiket_sihirbazi(NewLabelWizardSetup setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_setup(std::move(setup)), m_deviceSettings(std::make_unique<BlockDocument>())
{
    setWindowTitle(QStringLiteral("Yeni Etiket Sihirbazı"));
    m_start = new StartPage(this);
    m_printers = new PrinterPage(this);
    m_stocks = new StockPage(
        m_setup.cataloguePath, [this] { return measurePrinterSheet(); }, this);
    m_custom = new CustomSheetPage(this);
    m_pages = new QStackedWidget(this);
    for (QWidget* page : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_printers),
                          static_cast<QWidget*>(m_stocks), static_cast<QWidget*>(m_custom)})
        m_pages->addWidget(page);

    m_cancel = new QPushButton(QStringLiteral("&Vazgeç"), this);
    m_back = new QPushButton(QStringLiteral("< &Geri"), this);
    m_next = new QPushButton(QStringLiteral("&İleri >"), this);
    m_next->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeBanner());
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    setMinimumSize(627, 401);

    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancelled); });
    connect(m_back, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(+1); });
    connect(m_start, &StartPage::chooseRequested, this, &Tyeni_etiket_sihirbazi::chooseExistingDesign);
    connect(m_start, &StartPage::blankChosen, this, [this] { m_existingDesign.clear(); });
    connect(m_printers->listeyazici(), &QListWidget::itemClicked, this, &Tyeni_etiket_sihirbazi::printerClicked);
    connect(m_printers->ozellikleri(), &QPushButton::clicked, this, &Tyeni_etiket_sihirbazi::editPrinterProperties);

    // The list is filled before the defaults are read, so a preselected printer gets its settings;
    // with no printer selected, the working document keeps its initial state.
    m_printers->fill(m_setup.printers, m_setup.defaultPrinter);
    if (!m_printers->selectedPrinter().isEmpty())
        switchToPrinterDefaults(*m_deviceSettings, m_printers->selectedPrinter());
    showPage(Default);
}

Tyeni_etiket_sihirbazi::~Tyeni_etiket_sihirbazi() = default;

QWidget* Tyeni_etiket_sihirbazi::makeBanner()
{
    auto* banner = new QLabel(QStringLiteral("Yeni Etiket Sihirbazı"), this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setStyleSheet(QStringLiteral("QLabel#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #1F4E79, stop:1 #5B9BD5); color: white; font-size: 16pt; "
                                         "font-weight: bold; padding: 10px 14px; }"));
    return banner;
}

int Tyeni_etiket_sihirbazi::currentPage() const
{
    return m_pages->currentIndex();
}

void Tyeni_etiket_sihirbazi::step(int by)
{
    const int page = currentPage();
    // Next on the last page finishes the dialog; Back is disabled on the first page by showPage,
    // so the index never goes below Default.
    if (by > 0 && page == Bes) {
        done(Finished);
        return;
    }
    // Only forward moves copy the stock, so going back to the stock page and forward again copies
    // it anew.
    if (by > 0 && page == Uc)
        leaveStockPage();
    showPage(page + by);
}

void Tyeni_etiket_sihirbazi::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    m_back->setEnabled(index != Default);
    // On the last page the Next button is relabelled "&Son".
    m_next->setText(index == Bes ? QStringLiteral("&Son") : QStringLiteral("&İleri >"));
}

void Tyeni_etiket_sihirbazi::leaveStockPage()
{
    surface::TSayfaOzellikleri* chosen = m_stocks->PaintSayfa1();
    // When the templates option is not checked, the custom page keeps its values and only the
    // picture's name resets to "İsimsiz".
    if (!m_stocks->sablonlar()->isChecked()) {
        m_custom->Paintozel()->setEtiketAdi(QStringLiteral("İsimsiz"));
        return;
    }
    // The grid and the corner count reach the picture through the spins' connections; the name is
    // set on the picture directly because no spin holds it.
    m_custom->loadSheet(chosen->grid());
    m_custom->etiketKose()->setValue(chosen->Kose());
    m_custom->Paintozel()->setEtiketAdi(chosen->EtiketAdi());
}

void Tyeni_etiket_sihirbazi::chooseExistingDesign()
{
    if (!m_setup.chooseDesign)
        return;
    const QString path = m_setup.chooseDesign(this, m_setup.designFolder);
    // An empty path or a design the start page cannot show leaves the earlier selection as it was.
    if (path.isEmpty() || !m_start->showDesign(path))
        return;
    m_existingDesign = path;
    const BlockDocument& design = *m_start->viewer()->document();
    const PaperOptions& paper = design.Paper();
    // The lengths are converted to millimetres, the spins' unit; the corner count goes back to its
    // minimum.
    m_custom->loadSheet(sheetGridInMillimetres(design));
    m_custom->etiketSayisi()->setValue(paper.EtiketSayisi);
    m_custom->etiketTekrari()->setValue(paper.EtiketTekrarSayisi);
    m_custom->etiketKose()->setValue(m_custom->etiketKose()->minimum());
    m_custom->Paintozel()->setEtiketAdi(paper.SayfaAdi);
}

void Tyeni_etiket_sihirbazi::printerClicked()
{
    // The working settings switch to the clicked printer before its sheet is measured.
    switchToPrinterDefaults(*m_deviceSettings, m_printers->selectedPrinter());
    measurePrinterSheet();
}

void Tyeni_etiket_sihirbazi::editPrinterProperties()
{
    const QString printer = m_printers->selectedPrinter();
    if (printer.isEmpty())
        return;
    app::editPrinterProperties(*m_deviceSettings, printer, this);
    measurePrinterSheet();
}

QSizeF Tyeni_etiket_sihirbazi::measurePrinterSheet()
{
    const QString printer = m_printers->selectedPrinter();
    // With no printer selected, the size is empty.
    if (printer.isEmpty())
        return {};
    const std::unique_ptr<QPrinter> device = devicePrinterFor(*m_deviceSettings, printer);
    // The size is the full page rectangle in millimetres, margins included, of a printer built
    // from the working settings.
    return device->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

NewLabelChoice Tyeni_etiket_sihirbazi::choice() const
{
    const surface::TSayfaOzellikleri& sheet = *m_custom->Paintozel();
    NewLabelChoice c;
    c.existingDesign = m_existingDesign;
    c.printer = m_printers->selectedPrinter();
    c.deviceSettings = m_deviceSettings->Al();
    c.grid = sheet.grid();
    c.etiketSayisi = sheet.EtiketSayisi();
    c.tekrarSayisi = sheet.TekrarSayisi();
    // The direction is read from the picture, which the "Dikey" radio button drives.
    c.landscape = sheet.Yon() == surface::TSayfaYon::yYatay;
    c.etiketAdi = sheet.EtiketAdi();
    return c;
}

std::optional<NewLabelChoice> runNewLabelWizard(QWidget* parent, const NewLabelWizardSetup& setup)
{
    Tyeni_etiket_sihirbazi wizard(setup, parent);
    // Any result other than Finished gives no choice.
    if (wizard.exec() != Tyeni_etiket_sihirbazi::Finished)
        return std::nullopt;
    return wizard.choice();
}

} // namespace kalvora::app
