// Pictures of every page of the connection wizard and of the data-link dialog, for a person to
// look at (tests/designer/screenshots.sh); not a test. The SQLite, text and dBase pages are
// shown connected to the sample rows. Usage: wizard_screenshots OUTPUT_FOLDER

#include "data/support/DbaseFile.h"
#include "data/support/ParadoxFile.h"
#include "data/support/SampleData.h"
#include "designer/data/wizard/ConnectionWizard.h"
#include "designer/data/wizard/FilePages.h"
#include "designer/data/wizard/FolderPages.h"
#include "designer/data/wizard/PromptDataLink.h"
#include "designer/data/wizard/TextPages.h"
#include "model/document/PaperOptions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvora;
using namespace kalvora::app::wizard;

namespace {

void shoot(QWidget& window, const QString& folder, const QString& name)
{
    // The 100 ms pause lets queued layout and paint events run, so the grab shows the page as
    // changed. Files come out as "sihirbaz-<name>.png".
    QTest::qWait(100);
    window.grab().save(QDir(folder).filePath(QStringLiteral("sihirbaz-%1.png").arg(name)));
}

void clickNamed(QWidget* page, const QString& caption)
{
    // Buttons are matched by accessibleName, not by their text, and every match is clicked.
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->accessibleName() == caption)
            b->click();
}

// Chooses the kind on "Default", moves to its first page and pictures it; `fill` runs first.
void shootChoice(Tyeni_database& w, const QString& folder, const QString& caption, const QString& name,
                 const std::function<void(QWidget*)>& fill = {})
{
    // Stepping back to "Default" before each choice makes every shot start from the same page,
    // whichever page the previous one ended on.
    while (w.currentPage()->objectName() != u"Default")
        w.goBack();
    w.choose(caption);
    w.goNext();
    if (fill)
        fill(w.currentPage());
    shoot(w, folder, name);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an argument, the pictures go to the working folder.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // The sample files live only as long as this folder, which is removed when main returns.
    QTemporaryDir data;
    const QString sqlite = data.filePath(QStringLiteral("urunler.sqlite"));
    const QString csv = data.filePath(QStringLiteral("urunler.csv"));
    test::writeSqlite(sqlite);
    test::writeCsv(csv);
    // The dBase and Paradox files are named after the table and sit beside the others, because
    // those pages are given the folder rather than a file.
    test::writeDbase(data.filePath(QStringLiteral("URUNLER.dbf")));
    test::writeParadox(data.filePath(QStringLiteral("URUNLER.DB")));

    PaperOptions paper;
    Tyeni_database w(paper);
    w.show();
    shoot(w, out, QStringLiteral("Default"));
    shootChoice(w, out, QStringLiteral("Microsoft Access"), QStringLiteral("Access1"));
    shootChoice(w, out, QStringLiteral("Microsoft Excel"), QStringLiteral("Excel1"));
    shootChoice(w, out, QStringLiteral("Microsoft SQL Server"), QStringLiteral("SqlServer"));
    shootChoice(w, out, QStringLiteral("Genel OLE DB Sağlayıcısı"), QStringLiteral("Oledb"));
    shootChoice(w, out, QStringLiteral("ODBC Veri Kaynağı"), QStringLiteral("Access2"));
    shootChoice(w, out, QStringLiteral("Paradox"), QStringLiteral("Paradox"), [&](QWidget* page) {
        static_cast<ParadoxPage*>(page)->folderBox()->setText(data.path());
        clickNamed(page, QStringLiteral("Ver"));
    });
    shootChoice(w, out, QStringLiteral("PostgreSQL"), QStringLiteral("PostgreSQL"));
    shootChoice(w, out, QStringLiteral("Dbase"), QStringLiteral("Dbase"), [&](QWidget* page) {
        static_cast<DbasePage*>(page)->folderBox()->setText(data.path());
        clickNamed(page, QStringLiteral("Ver"));
    });
    shootChoice(w, out, QStringLiteral("Yazı Dosyası"), QStringLiteral("Yazi1"),
                [&](QWidget* page) { static_cast<TextFilePage*>(page)->fileBox()->setText(csv); });
    // Moves from the text file page to its format page. Separator button 1 is clicked next, so the
    // preview is split into columns before the shot.
    w.goNext();
    static_cast<TextFormatPage*>(w.currentPage())->separators()->button(1)->click();
    shoot(w, out, QStringLiteral("Yazi2"));
    shootChoice(w, out, QStringLiteral("SQLite"), QStringLiteral("Sqlite"), [&](QWidget* page) {
        static_cast<FilePage*>(page)->fileBox()->setText(sqlite);
        clickNamed(page, QStringLiteral("Al"));
    });
    // After "Al" on the SQLite page, Next leads to "Datalar", whose columns are widened to fit
    // before the picture is taken.
    w.goNext();
    clickNamed(w.currentPage(), QStringLiteral("En Uygun Genişlik"));
    shoot(w, out, QStringLiteral("Datalar"));

    // The dialog opens with its fields filled from this connection string.
    PromptDataLinkDialog link(QStringLiteral("Provider=PostgreSQL;Data Source=db.sirket.local;Port=5432;"
                                             "Initial Catalog=stok;User ID=etiket;Password=gizli;"));
    link.show();
    QTest::qWait(100);
    link.grab().save(QDir(out).filePath(QStringLiteral("veri-baglantisi.png")));
    // Returns 0 whether or not each picture was saved.
    return 0;
}
