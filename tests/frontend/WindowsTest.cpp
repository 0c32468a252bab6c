/*
 * Drives the front end's windows (the main window Tana, the stock card Tstokduzelt, the stock list
 * Tstoklistesi and the print list Tbarkodlistesi) with simulated keys and clicks over a scratch
 * database. Most tests build a Front, which owns the scratch data source, a PromptLog that records
 * each prompt and supplies answers to questions, the main window, and a StockStore on the window's
 * connection. Designer launches are only recorded in Front::started, never run. Tests check the
 * logged prompts against strings built by message(), widget texts, focus, and row counts read
 * straight from the tables with SQL.
 */
#include "FrontendSupport.h"
#include "frontend/Messages.h"
#include "frontend/SqlTexts.h"
#include "frontend/StockStore.h"
#include "frontend/Tana.h"
#include "frontend/Tbarkodlistesi.h"
#include "frontend/Tstokduzelt.h"
#include "frontend/Tstoklistesi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace kalvora::frontend {
namespace {

using testing::PromptLog;
using testing::ScratchDataSource;

// Builds a prompt entry in the "title|body" shape the tests compare PromptLog's messages against;
// for example, title "T" and body "B" give "T|B".
QString message(const QString& title, const QString& body)
{
    return title + QLatin1Char('|') + body;
}

// Shows a window and makes it the active one, so that its keys and focus work.
void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // An ASSERT inside a void helper only returns from the helper, so a window that never becomes
    // active fails the test but does not stop the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// A user's double-click on a cell: the first click, then the second.
void doubleClickCell(QTableView* grid, int row, int column)
{
    // visualRect is in viewport coordinates, which is why both clicks go to the viewport rather
    // than to the view itself.
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// One recorded launch: the program and the arguments the launcher's start callback received.
struct Started {
    QString program;
    QStringList arguments;
};

// The main window on a scratch database, with a designer that only records how it was started.
struct Front {
    // The designs folder defaults to the build's designs directory.
    explicit Front(const QString& designsFolder = QString::fromUtf8(KALVORA_DESIGNS_DIR))
    {
        DesignerLauncher launcher{QStringLiteral("/opt/kalvora/Tesmar"), {}};
        // The callback captures this, so it pushes into this Front's started and must not outlive
        // it; returning true makes every launch look successful to the window.
        launcher.start = [this](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return true;
        };
        window = std::make_unique<Tana>(TanaSettings{source.name, source.file, designsFolder, launcher}, log.prompts());
        // The store shares the window's connection, so rows written through the store, the windows
        // and rows() are all seen by one another.
        store = std::make_unique<StockStore>(window->database().connection());
    }
    // Releases the store, which works on the window's connection, before the window and its
    // database are destroyed.
    ~Front() { store.reset(); }

    // Types into a field as a user would, so that the key handlers run.
    static void type(QLineEdit* field, const QString& text)
    {
        // Clearing first means the field ends up holding only the typed text, not the text
        // appended to what was there.
        field->clear();
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<Tbarkodlistesi> printList()
    {
        // A fresh print-list window on the same connection and store, with its own recording
        // launcher and the build's designs folder.
        auto w = std::make_unique<Tbarkodlistesi>(window->database().connection(), *store, launcher(),
                                                  QString::fromUtf8(KALVORA_DESIGNS_DIR), log.prompts());
        return w;
    }
    DesignerLauncher launcher()
    {
        // Same recording launcher as the constructor's; every copy pushes into this Front's
        // started, in call order.
        DesignerLauncher l{QStringLiteral("/opt/kalvora/Tesmar"), {}};
        l.start = [this](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return true;
        };
        return l;
    }
    // Returns -1 when the count query yields no row (for example an unknown table), which keeps
    // that case apart from an empty table's 0. The table name is pasted into the SQL as given.
    int rows(const QString& table)
    {
        QSqlQuery query(window->database().connection());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return query.next() ? query.value(0).toInt() : -1;
    }

    ScratchDataSource source;
    PromptLog log;
    // Every launch from any launcher this Front made, oldest first.
    std::vector<Started> started;
    std::unique_ptr<Tana> window;
    std::unique_ptr<StockStore> store;
};

// The main window starts titled "Stok" with no prompts. openStockList adds exactly one MDI child
// with an empty grid and a footer of "0", and F3 on its grid closes it.
TEST(Tana, OpensTheStockListAsAnMdiChild)
{
    Front front;
    EXPECT_EQ(front.window->windowTitle(), QStringLiteral("Stok"));
    EXPECT_TRUE(front.log.messages.isEmpty());
    activate(front.window.get());
    Tstoklistesi* list = front.window->openStockList();
    EXPECT_EQ(front.window->mdiArea()->subWindowList().size(), 1);
    list->grid()->setFocus();
    EXPECT_TRUE(list->showsNoData());
    EXPECT_EQ(list->footerText(), QStringLiteral("0"));
    QTest::keyClick(list->grid(), Qt::Key_F3);
    // Runs pending deleteLater deletions, so the closed child has actually left the sub-window
    // list before it is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(front.window->mdiArea()->subWindowList().size(), 0);
}

// Without a Front there is no scratch source. A name and a path under /proc/none that cannot exist
// make opening fail, and exactly one error prompt results.
TEST(Tana, SaysWhenTheDataCannotBeFound)
{
    testing::ensureEnvironment();
    PromptLog log;
    Tana window(TanaSettings{QStringLiteral("KALVORANONE"), QStringLiteral("/proc/none/x.sqlite"), {}, {}},
                log.prompts());
    EXPECT_EQ(log.messages, QStringList{message(text::HataBaslik, text::VerilerBulunamadi)});
}

// Barcode and code are filled but the description is empty. F2 reports the empty description,
// moves focus to that field and leaves the dialog unaccepted (result 0). Filling it and saving
// accepts the card and writes one STOKLAR row.
TEST(Tstokduzelt, ChecksFieldsInOrderAndFocusesTheFailingOne)
{
    Front front;
    Tstokduzelt card(*front.store, TDurum::dYeni, front.log.prompts());
    EXPECT_EQ(card.windowTitle(), QStringLiteral("Yeni Stok Kartı"));
    activate(&card);
    card.field(StockField::Barkod)->setText(QStringLiteral("8690000000012"));
    card.field(StockField::Kod)->setText(QStringLiteral("K1"));
    QTest::keyClick(&card, Qt::Key_F2);
    EXPECT_EQ(front.log.messages.value(0), message(text::HataBaslik, text::AciklamaBos));
    EXPECT_TRUE(card.field(StockField::Aciklama)->hasFocus());
    EXPECT_EQ(card.result(), 0);
    card.field(StockField::Aciklama)->setText(QStringLiteral("Vida"));
    card.save();
    EXPECT_EQ(card.result(), QDialog::Accepted);
    EXPECT_EQ(front.rows(QStringLiteral("STOKLAR")), 1);
}

TEST(Tstoklistesi, AddChangeSearchAndCount)
{
    Front front;
    activate(front.window.get());
    Tstoklistesi* list = front.window->openStockList();
    list->grid()->setFocus();
    const QStringList barcodes{"8690000000029", "8690000000012", "4000000000006"};
    for (const QString& barkod : barcodes) {
        // The card callback is replaced on each pass, so the card opened by this pass's key press
        // gets this barcode, a code of "K" plus its first two digits and a description ending in
        // its last two.
        list->runCard = [&](Tstokduzelt& card) {
            card.field(StockField::Barkod)->setText(barkod);
            card.field(StockField::Kod)->setText("K" + barkod.left(2));
            card.field(StockField::Aciklama)->setText("Ürün " + barkod.right(2));
            card.save();
            return card.result();
        };
        // Only the barcode starting with '4' uses Insert and the other two use F12, so both keys
        // are shown to open a new card.
        QTest::keyClick(list->grid(), barkod.startsWith('4') ? Qt::Key_Insert : Qt::Key_F12);
    }
    EXPECT_EQ(list->footerText(), QStringLiteral("3"));
    EXPECT_FALSE(list->showsNoData());
    EXPECT_EQ(list->grid()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("SERINO"));
    // Row 0 holds the barcode starting with "4", so the grid is in ascending barcode order:
    // 4000000000006, 8690000000012, 8690000000029.
    EXPECT_EQ(list->grid()->model()->index(0, 1).data().toString(), QStringLiteral("4000000000006"));

    // Incremental search in the barcode column.
    list->grid()->setFocus();
    // "869000000002" is a prefix only of 8690000000029, which is row 2 in that order.
    QTest::keyClicks(list->grid(), QStringLiteral("869000000002"));
    EXPECT_EQ(list->grid()->currentIndex().row(), 2);

    // F8 opens the row's card with its values; the grid shows the change afterwards.
    StockCardInput shown;
    // F8 acts on the current row, row 2, which the search left selected. The card opens titled for
    // a change and reports the values it was loaded with.
    list->runCard = [&](Tstokduzelt& card) {
        shown = card.values();
        EXPECT_EQ(card.windowTitle(), QStringLiteral("Değiştir"));
        card.field(StockField::SonSeri)->setText(QStringLiteral("44"));
        card.save();
        return card.result();
    };
    QTest::keyClick(list->grid(), Qt::Key_F8);
    EXPECT_EQ(shown.barkod, QStringLiteral("8690000000029"));
    // A card saved without touching its last-serial field shows "0" for it when reopened.
    EXPECT_EQ(shown.sonSeri, QStringLiteral("0"));
    // Column 5 (SERINO) of row 2 reflects the saved 44 once the card closes.
    EXPECT_EQ(list->grid()->model()->index(2, 5).data().toInt(), 44);
    EXPECT_TRUE(front.log.messages.isEmpty()) << front.log.messages.join(';').toStdString();
}

TEST(Tstoklistesi, DoubleClickPicksInPickMode)
{
    Front front;
    ASSERT_TRUE(front.store->insertItem({"8690000000012", "K1", "Vida", 1, 7}, nullptr));
    // Built directly in pick mode rather than through the main window, so a double-click should
    // choose a row instead of opening a card.
    Tstoklistesi list(front.window->database().connection(), *front.store, TListeDurumu::dekle, front.log.prompts());
    list.openQuery();
    activate(&list);
    // Column 2 is clicked, so the pick does not depend on hitting the barcode column.
    doubleClickCell(list.grid(), 0, 2);
    ASSERT_TRUE(list.picked().has_value());
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.picked()->kod, QStringLiteral("K1"));
    EXPECT_EQ(list.picked()->serino.toInt(), 7);
}

// The item's last serial is 10. Picking it fills the barcode, proposes 11 (10 + 1) as the first
// serial, shows 10 as the last serial and moves focus to the lot field.
TEST(Tbarkodlistesi, PicksAddsAndProposesTheNextSerial)
{
    Front front;
    ASSERT_TRUE(front.store->insertItem({"8690000000012", "K1", "Vida", 1, 10}, nullptr));
    auto window = front.printList();
    activate(window.get());
    const PrintListFields& f = window->fields();
    EXPECT_EQ(window->countText(), QStringLiteral("Etiket Sayısı: 0"));
    // The picker stands in for a user: it shows the list and double-clicks the first row, and its
    // result tells pickStock whether a row was chosen.
    window->runPicker = [](Tstoklistesi& list) {
        list.show();
        doubleClickCell(list.grid(), 0, 1);
        return list.result();
    };
    window->pickStock();
    EXPECT_EQ(f.barkod->text(), QStringLiteral("8690000000012"));
    EXPECT_EQ(f.seriBaslangic->text(), QStringLiteral("11"));
    EXPECT_EQ(f.sonSeri->text(), QStringLiteral("10"));
    EXPECT_TRUE(f.parti->hasFocus());

    Front::type(f.parti, QStringLiteral("7"));
    Front::type(f.seriBitis, QStringLiteral("20"));
    // The count follows the typed end: 20 - 11 + 1 = 10 labels.
    EXPECT_EQ(f.adet->text(), QStringLiteral("10"));
    Front::type(f.tarih, QStringLiteral("2401311"));
    // Seven digits typed, six kept: the date field takes at most six characters.
    EXPECT_EQ(f.tarih->text(), QStringLiteral("240131"));
    window->addRows();
    EXPECT_EQ(front.log.messages, QStringList{message(text::EklemeBilgiBaslik, text::EklemeBitti)});
    EXPECT_EQ(window->rowCount(), 10);
    EXPECT_EQ(window->countText(), QStringLiteral("Etiket Sayısı: 10"));
    // Column 7 holds the GS1 element string of the first label: (01) the GTIN padded to 14 digits,
    // (21) serial 11, (11) the date and (10) lot 7.
    EXPECT_EQ(window->grid()->model()->index(0, 7).data().toString(),
              QStringLiteral("(01)08690000000012(21)11(11)240131(10)7"));

    window->pickStock();
    // Picking again proposes 21, which shows the add moved the item's last serial to 20.
    EXPECT_EQ(f.seriBaslangic->text(), QStringLiteral("21"));
}

TEST(Tbarkodlistesi, RefusalsWriteNothing)
{
    Front front;
    ASSERT_TRUE(front.store->insertItem({"8690000000012", "K1", "Vida", 1, 10}, nullptr));
    auto window = front.printList();
    activate(window.get());
    const PrintListFields& f = window->fields();
    f.barkod->setText(QStringLiteral("8690000000012"));
    f.aciklama->setText(QStringLiteral("Vida"));
    f.parti->setText(QStringLiteral("A1"));
    Front::type(f.seriBaslangic, QStringLiteral("1"));
    Front::type(f.seriBitis, QStringLiteral("3"));
    window->addRows();
    // A lot of "A1" is refused as not a number, and focus goes back to the lot field.
    EXPECT_EQ(front.log.messages.value(0), message(text::HataBaslik, text::PartiSayiDegil));
    EXPECT_TRUE(f.parti->hasFocus());

    // Start 10, end 8: the count shows 0 or -1 by the field typed last; refused either way.
    f.parti->setText(QStringLiteral("3"));
    Front::type(f.seriBitis, QStringLiteral("8"));
    Front::type(f.seriBaslangic, QStringLiteral("10"));
    // With end 8 typed first and then start 10, the count shows 0.
    EXPECT_EQ(f.adet->text(), QStringLiteral("0"));
    window->addRows();
    Front::type(f.seriBitis, QStringLiteral("8"));
    // Retyping the end recomputes the count as 8 - 10 + 1 = -1.
    EXPECT_EQ(f.adet->text(), QStringLiteral("-1"));
    window->addRows();
    // mid(1) skips the lot error; each of the two serial refusals logs its own error.
    EXPECT_EQ(front.log.messages.mid(1),
              QStringList({message(text::HataBaslik, text::SeriHatasi), message(text::HataBaslik, text::SeriHatasi)}));
    EXPECT_TRUE(f.seriBaslangic->hasFocus());
    // None of the three refusals wrote a print row or moved the item's last serial off 10.
    EXPECT_EQ(front.rows(QStringLiteral("BASKILISTESI")), 0);
    QSqlQuery serial(front.window->database().connection());
    ASSERT_TRUE(serial.exec(QStringLiteral("SELECT SERINO FROM STOKLAR")) && serial.next());
    EXPECT_EQ(serial.value(0).toInt(), 10);
}

TEST(Tbarkodlistesi, SerialUpdateFollowsTheCheckBox)
{
    Front front;
    ASSERT_TRUE(front.store->insertItem({"8690000000012", "K1", "Vida", 1, 10}, nullptr));
    auto window = front.printList();
    const PrintListFields& f = window->fields();
    f.barkod->setText(QStringLiteral("8690000000012"));
    f.aciklama->setText(QStringLiteral("Vida"));
    f.parti->setText(QStringLiteral("1"));
    f.seriBaslangic->setText(QStringLiteral("11"));
    f.seriBitis->setText(QStringLiteral("12"));
    f.otomatikGuncelle->setChecked(false);
    window->addRows();
    EXPECT_EQ(window->rowCount(), 2);
    QSqlQuery serial(front.window->database().connection());
    ASSERT_TRUE(serial.exec(QStringLiteral("SELECT SERINO FROM STOKLAR")) && serial.next());
    // With the check box off, two labels (11 and 12) are added while the item's last serial stays
    // 10.
    EXPECT_EQ(serial.value(0).toInt(), 10);
}

TEST(Tbarkodlistesi, DeletesOnlyWhenConfirmed)
{
    Front front;
    auto window = front.printList();
    // The print rows are built and stored directly, not through the window; the count check below
    // shows there are four.
    const auto rows = BuildPrintRows({"1", "", "A", "2", "1", "4", "", false});
    ASSERT_TRUE(front.store->appendPrintRows(rows, std::nullopt, nullptr));
    // The first question is declined, which leaves all four rows in place.
    front.log.answer = false;
    window->deletePrintList();
    EXPECT_EQ(front.rows(QStringLiteral("BASKILISTESI")), 4);
    front.log.answer = true;
    window->deletePrintList();
    EXPECT_EQ(front.rows(QStringLiteral("BASKILISTESI")), 0);
    EXPECT_EQ(window->countText(), QStringLiteral("Etiket Sayısı: 0"));
    // Both attempts ask the same question, and only the confirmed one is followed by the
    // information prompt.
    EXPECT_EQ(front.log.messages,
              QStringList({message(text::SoruBaslik, text::SilmeSorusu), message(text::SoruBaslik, text::SilmeSorusu),
                           message(text::BilgiBaslik, text::ListeSilindi)}));
}

TEST(Tbarkodlistesi, HandsTheDesignToTheDesignerAsOneArgument)
{
    // The folder name and one design name contain a space, so the test also shows that such a path
    // reaches the designer as a single argument.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Kalvora Etiketler"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"b etiket.bed", "a.bed", "not-a-design.txt"}) {
        QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Front front;
    Tbarkodlistesi window(front.window->database().connection(), *front.store, front.launcher(), folder,
                          front.log.prompts());
    // Only the two .bed files are listed; the .txt file is ignored.
    EXPECT_EQ(window.designs()->count(), 2);
    window.editDesign();
    // With no design selected, editDesign reports an error and launches nothing.
    EXPECT_EQ(front.log.messages, QStringList{message(text::HataBaslik, text::TasarimSecilmedi)});
    EXPECT_TRUE(front.started.empty());
    window.show();
    // Row 1 is "b etiket.bed", so the list is sorted by name with a.bed first.
    window.designs()->setCurrentRow(1);
    window.printDesign();
    window.editDesign();
    ASSERT_EQ(front.started.size(), 2u);
    const QString design = QDir(folder).filePath(QStringLiteral("b etiket.bed"));
    EXPECT_EQ(front.started[0].program, QStringLiteral("/opt/kalvora/Tesmar"));
    // Printing passes the design path followed by "/yaz", while editing passes the path alone.
    EXPECT_EQ(front.started[0].arguments, QStringList({design, QStringLiteral("/yaz")}));
    EXPECT_EQ(front.started[1].arguments, QStringList{design});
}

} // namespace
} // namespace kalvora::frontend
