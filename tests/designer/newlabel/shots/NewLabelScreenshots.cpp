// Pictures of the new label wizard's four pages (an existing design chosen, Avery L7160 from
// the catalogue) and of the page setup's two tabs, for a person to look at
// (tests/designer/screenshots.sh); not a test. Usage: newlabel_screenshots DESIGN.bed OUTPUT_FOLDER

#include "ScreenshotFile.h"
#include "data/LabelCatalogue.h"
#include "designer/newlabel/NewLabelWizard.h"
#include "designer/newlabel/StartPage.h"
#include "designer/newlabel/StockPage.h"
#include "designer/pagesetup/PageSetupDialog.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "print/PrinterBinding.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kalvora;
using namespace kalvora::app;
using kalvora::testing::saveScreenshot;

namespace {

// Selects the first item whose text matches exactly. If nothing matches, the list keeps its
// current item, so the screenshot shows whatever was selected before.
void choose(QListWidget* list, const QString& text)
{
    if (const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly); !found.isEmpty())
        list->setCurrentItem(found.first());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // QApplication is built before the argument check, and missing arguments end the program with
    // 2 before any window is made.
    if (argc < 3)
        return 2;
    const QString design = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    NewLabelWizardSetup setup;
    // Two candidate folders are handed to the catalogue lookup: the executable's own folder and
    // the build tree's bin folder.
    setup.cataloguePath =
        data::findLabelCatalogue({QCoreApplication::applicationDirPath(), QStringLiteral(KALVORA_BINARY_DIR "/bin")});
    setup.printers = print::printerNames();
    setup.defaultPrinter = print::defaultPrinterName();
    // Whatever the parent and the string passed in, the chooser returns the design named on the
    // command line, so no file dialog appears during the run.
    setup.chooseDesign = [design](QWidget*, const QString&) { return design; };
    Tyeni_etiket_sihirbazi wizard(setup);
    // varOlan is clicked before sec, so the first picture shows the page with the existing-design
    // choice and the design taken through chooseDesign.
    wizard.startPage().varOlan()->click();
    wizard.startPage().sec()->click();
    saveScreenshot(wizard, out, QStringLiteral("yeni-etiket-1-baslangic.png"));
    wizard.ileri()->click();
    saveScreenshot(wizard, out, QStringLiteral("yeni-etiket-2-yazici.png"));
    wizard.ileri()->click();
    // sablonlar is clicked before the lists are filled in, and the maker is chosen before its
    // label, L7160 under Avery.
    wizard.stockPage().sablonlar()->click();
    choose(wizard.stockPage().firmalar(), QStringLiteral("Avery"));
    choose(wizard.stockPage().etiketler(), QStringLiteral("L7160"));
    saveScreenshot(wizard, out, QStringLiteral("yeni-etiket-3-sablon.png"));
    wizard.ileri()->click();
    saveScreenshot(wizard, out, QStringLiteral("yeni-etiket-4-ozel.png"));
    wizard.hide();

    BlockDocument document;
    // The page setup is built on a fresh document loaded from the same design file the wizard was
    // given.
    fileformat::LoadFromTextFile(document, design);
    Tn_sayfa pageSetup(document);
    saveScreenshot(pageSetup, out, QStringLiteral("sayfa-ayarlari-1-sayfa.png"));
    // The first picture shows the tab the dialog opens on; tab 0 is the label tab, saved as the
    // second picture.
    pageSetup.tabs()->setCurrentIndex(0);
    saveScreenshot(pageSetup, out, QStringLiteral("sayfa-ayarlari-2-etiket.png"));
    return 0;
}
