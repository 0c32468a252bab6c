// "Veri Bağlantısı" on the real main window: a design bound to SQLite gets its table, two sort
// fields and two filters from the grid's context menu, is saved and printed with Tesmar.

#include "designer/data/BrowsePage.h"
#include "designer/data/DataDialog.h"
#include "designer/data/DataTexts.h"
#include "designer/data/FieldTree.h"
#include "designer/data/PagedRows.h"
#include "designer/data/SortPage.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/palette/PaletteDock.h"
#include "model/document/BlockDocument.h"
#include "data/SourceConnection.h"
#include "model/fileformat/DesignFile.h"
#include "print/RunMessages.h"

#include "../mainwindow/ShellTestSupport.h"
#include "data/support/PostgresServer.h"
#include "DataTestSupport.h"
#include "PdfPages.h"
#include "TesmarRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace kalvora::app {
namespace {

using namespace testing;

// SQLite connection with a relative data source; the tests that use it write the products into the
// scratch folder first.
const QString Connection = QStringLiteral("Provider=SQLite;Data Source=urunler.sqlite;");

// Exact-text lookup; the first match wins and nullptr means there is no such item.
QListWidgetItem* itemNamed(QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void doubleClick(QListWidget& list, const QString& text)
{
    QListWidgetItem* item = itemNamed(list, text);
    // ASSERT_NE returns from this helper only; the calling test goes on with the failure recorded.
    ASSERT_NE(item, nullptr) << text.toStdString();
    const QPoint at = list.visualItemRect(item).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at); // the view takes a double-click on the pressed item
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// The row of the grid whose field AD holds `name`.
int rowOf(PagedRows& rows, const QString& name)
{
    // The AD column is found by name on each call, so the helper works whatever column order the
    // chosen source gives.
    const int column = int(rows.fieldNames().indexOf(QStringLiteral("AD")));
    // Scans every record the model reports and gives -1 when none matches.
    for (int row = 0; row < rows.recordCount(); ++row)
        if (rows.value(row, column).toString() == name)
            return row;
    return -1;
}

// Opens the grid's context menu on the AD cell holding `name` and picks `entry`.
void filterOn(Tveritabani2& dialog, const QString& name, const QString& entry)
{
    // The grid's model is taken to be PagedRows; the menu is opened on the cell itself so the
    // chosen entry filters on that row's AD value.
    auto& rows = static_cast<PagedRows&>(*dialog.browsePage()->grid()->model());
    QTableView* grid = dialog.browsePage()->grid();
    const int row = rowOf(rows, name);
    ASSERT_GE(row, 0) << name.toStdString();
    const QModelIndex cell = rows.index(row, int(rows.fieldNames().indexOf(QStringLiteral("AD"))));
    // Scrolling first brings the cell into the viewport, so visualRect gives a point where the
    // menu can open.
    grid->scrollTo(cell);
    const QPoint at = grid->visualRect(cell).center();
    // sendEvent below does not return while the menu is up, so the entry is picked by a timer
    // armed beforehand that fires inside the menu's event loop; each action whose text equals
    // entry is triggered, then the menu is closed.
    QTimer::singleShot(50, [entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                action->trigger();
        menu->close();
    });
    // The event carries the viewport point and its global position, as a menu opened with the
    // mouse would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
}

// Texts read inside the modal handler and checked once the trigger that ran the dialog has
// returned.
struct DialogSeen {
    QString kind;
    QString memo;
    QString count;
    QStringList fieldTree;
};

// The root's text followed by its direct children; deeper levels are not read.
QStringList treeEntries(const FieldTree& tree)
{
    QStringList entries;
    const QTreeWidgetItem* root = tree.topLevelItem(0);
    entries << root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        entries << root->child(i)->text(0);
    return entries;
}

// A source of the product tables for a design in `folder`: its connection string, or empty when
// the source cannot be had here.
struct SourceCase {
    const char* name;
    const char* products;
    const char* other;
    // make writes the folder's files or starts the server into the optional it is given, so a
    // started server lives until the test ends.
    std::function<QString(const QString& folder, std::optional<test::PostgresServer>& server)> make;
};

QString sqliteSource(const QString& folder, std::optional<test::PostgresServer>&)
{
    writeProducts(folder);
    return Connection;
}

QString csvSource(const QString& folder, std::optional<test::PostgresServer>&)
{
    writeProductCsv(folder);
    // Data Source "." names a folder for the text provider; fields are split on ';', ',' is the
    // decimal mark and the first row is a header.
    return QStringLiteral("Provider=Text;Data Source=.;Separator=\";\";Decimal=\",\";Header=Yes");
}

QString postgresSource(const QString&, std::optional<test::PostgresServer>& server)
{
    // The server is built in the caller's optional so it outlives this function; an empty result
    // makes the test skip.
    server.emplace();
    if (!server->started())
        return {};
    // A separate named connection writes the tables and is closed before the designer opens the
    // source on its own; the statements' results are not checked here.
    const QString writer = QStringLiteral("products-postgres");
    QString error;
    if (!data::openSource(server->connectionString(), writer, &error))
        return {};
    {
        QSqlQuery q(QSqlDatabase::database(writer, false));
        for (const QString& statement : productStatements())
            q.exec(statement);
    }
    data::closeSource(writer);
    return server->connectionString();
}

class DataDialogSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(DataDialogSource, TableSortAndFiltersAreSavedAndPrinted)
{
    const SourceCase& source = GetParam();
    const QString products = QString::fromUtf8(source.products);
    ScratchShell shell;
    std::optional<test::PostgresServer> server;
    const QString connection = source.make(shell.dir.path(), server);
    if (connection.isEmpty())
        GTEST_SKIP() << "no PostgreSQL server here";
    const QString design = writeProductDesign(shell.dir.path(), connection, QString::fromUtf8(source.other), products);
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    ASSERT_TRUE(window.openFromCommandLine(design));
    window.show();
    EXPECT_EQ(treeEntries(window.fieldTree()), (QStringList{"Alanlar", "NO"})) << "built after the design opened";
    QAction* entry = menuItem(window, QStringLiteral("&Ayarlar"), QStringLiteral("Veri Bağlantısı"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());

    DialogSeen seen;
    // whenModal arms the handler before the menu entry is triggered; it runs while the dialog is
    // modal, and the trigger returns only after accept.
    whenModal<Tveritabani2>([&](Tveritabani2& dialog) {
        seen.kind = dialog.kindLabel()->text();
        // Checking the products table chooses it; if the item is missing nothing is checked and
        // the SQL checks below fail.
        if (QListWidgetItem* item = itemNamed(*dialog.tableList(), products))
            item->setCheckState(Qt::Checked);
        dialog.pages()->setCurrentWidget(dialog.sortPage());
        // A short wait lets the page switch settle before the field list is clicked.
        QTest::qWait(50);
        doubleClick(*dialog.sortPage()->fieldList(), QStringLiteral("AD"));
        doubleClick(*dialog.sortPage()->fieldList(), QStringLiteral("KOD"));
        doubleClick(*dialog.sortPage()->fieldList(), QStringLiteral("AD")); // listed already
        // Row 1 is KOD, the second sort field; setting its order combo in column 1 to DESC gives
        // "[KOD]=DESC" while AD keeps ASC.
        auto* order = qobject_cast<QComboBox*>(dialog.sortPage()->sortTable()->cellWidget(1, 1));
        if (order)
            order->setCurrentText(QStringLiteral("DESC"));
        dialog.pages()->setCurrentWidget(dialog.browsePage());
        QTest::qWait(50);
        // The first value holds a quote and SQL text; it must end up as one literal with the quote
        // doubled, "[AD] <> 'x'') OR (1=1'", and the second filter is joined to it with AND in the
        // order the two were applied.
        filterOn(dialog, QStringLiteral("x') OR (1=1"), datatexts::FilterNotEqual);
        filterOn(dialog, QStringLiteral("O'Neil"), datatexts::FilterEqual);
        seen.count = dialog.browsePage()->countLabel()->text();
        seen.memo = dialog.memo()->toPlainText();
        dialog.accept();
    });
    entry->trigger();

    // Two records remain after both filters.
    EXPECT_EQ(seen.count, QStringLiteral("Kayıt Sayısı: 2"));
    const QStringList expectedSql{QStringLiteral("SELECT * FROM [%1]").arg(products),
                                  "WHERE ([AD] <> 'x'') OR (1=1') AND ([AD] = 'O''Neil')", "ORDER BY [AD] ASC",
                                  ", [KOD] DESC"};
    EXPECT_EQ(seen.memo, expectedSql.join(u'\n'));
    // Accepting rebuilds the field tree from the chosen table's four fields.
    EXPECT_EQ(treeEntries(window.fieldTree()), (QStringList{"Alanlar", "KOD", "AD", "TEKRAR", "FIYAT"}));
    EXPECT_TRUE(window.HasUnsavedChanges()) << "the change is one undo step";

    const QString saved = shell.dir.filePath(QStringLiteral("kaydedilen.bed"));
    // The scripted prompts answer the save-as question with this path.
    answers.savePath = saved;
    ASSERT_TRUE(window.saveDesignAs());
    BlockDocument reread;
    fileformat::LoadFromTextFile(reread, saved);
    const PaperOptions& paper = reread.Paper();
    // Reread from disk, the query, its custom copy, the sort lines, the table, the fields and the
    // count of 2 taken from the grid all survive, and OzelSql stays off.
    EXPECT_EQ(paper.SQL.lines, expectedSql);
    EXPECT_EQ(paper.CustomSql.lines, expectedSql);
    EXPECT_EQ(paper.Siralar.lines, (QStringList{"[AD]=ASC", "[KOD]=DESC"}));
    EXPECT_EQ(paper.TableName, products);
    EXPECT_EQ(paper.Alanlar.lines, (QStringList{"KOD", "AD", "TEKRAR", "FIYAT"}));
    EXPECT_EQ(paper.EtiketSayisi, 2);
    EXPECT_TRUE(paper.DataKullan);
    EXPECT_FALSE(paper.OzelSql);

    const QString pdf = shell.dir.filePath(QStringLiteral("etiketler.pdf"));
    // The saved design is printed headless to PDF by Tesmar, so the stored query runs again
    // outside the designer.
    const test::TesmarOutcome run = test::runTesmar({saved, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList labels = test::pdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    // Page breaks come out of pdfText as lone form-feed lines and are dropped, leaving one text
    // line per label.
    labels.removeAll(QStringLiteral("\f"));
    EXPECT_EQ(labels, (QStringList{"D4 O'Neil", "B2 O'Neil"})) << "the filtered rows, KOD descending";
}

INSTANTIATE_TEST_SUITE_P(Sources, DataDialogSource,
                         ::testing::Values(SourceCase{"Sqlite", "URUNLER", "DIGER", sqliteSource},
                                           SourceCase{"CsvFiles", "urunler.csv", "diger.csv", csvSource},
                                           SourceCase{"PostgreSql", "URUNLER", "DIGER", postgresSource}),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST(DataDialogEndToEnd, CancelStoresNothing)
{
    ScratchShell shell;
    writeProducts(shell.dir.path());
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    ASSERT_TRUE(window.openFromCommandLine(writeProductDesign(shell.dir.path(), Connection)));
    const QByteArray before = fileformat::SaveToTextStream(*window.document());
    // Checking a table and then rejecting must leave the serialised document byte-equal and no
    // unsaved change.
    whenModal<Tveritabani2>([](Tveritabani2& dialog) {
        itemNamed(*dialog.tableList(), QStringLiteral("URUNLER"))->setCheckState(Qt::Checked);
        dialog.reject();
    });
    window.actions().veriler->trigger();
    EXPECT_EQ(fileformat::SaveToTextStream(*window.document()), before);
    EXPECT_FALSE(window.HasUnsavedChanges());
}

TEST(DataDialogEndToEnd, UserQueryLocksTheTableAndSortPages)
{
    ScratchShell shell;
    writeProducts(shell.dir.path());
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    ASSERT_TRUE(window.openFromCommandLine(writeProductDesign(shell.dir.path(), Connection)));
    const QString query = QStringLiteral("SELECT KOD, AD FROM URUNLER WHERE TEKRAR = 2 -- iki adet");
    bool pagesLocked = false, memoEditable = false;
    QString count;
    whenModal<Tveritabani2>([&](Tveritabani2& dialog) {
        dialog.pages()->setCurrentIndex(2);
        dialog.customSqlBox()->click();
        // Turning the user query on disables the first page and the sort page and makes the memo
        // editable; both states are read before the query is typed.
        pagesLocked = !dialog.pages()->widget(0)->isEnabled() && !dialog.sortPage()->isEnabled();
        memoEditable = !dialog.memo()->isReadOnly();
        dialog.memo()->setPlainText(query);
        // Switching to the browse page lists the typed query's rows, so the count reflects its
        // WHERE.
        dialog.pages()->setCurrentWidget(dialog.browsePage());
        count = dialog.browsePage()->countLabel()->text();
        dialog.accept();
    });
    window.actions().veriler->trigger();
    EXPECT_TRUE(pagesLocked);
    EXPECT_TRUE(memoEditable);
    // The count label reads differently after a user query than after generated SQL.
    EXPECT_EQ(count, QStringLiteral("Listelenen Satır Sayısı : 2"));
    const PaperOptions& paper = window.document()->Paper();
    EXPECT_TRUE(paper.OzelSql);
    // The query is stored verbatim, comment included, its two columns become the field list and
    // its two rows the label count.
    EXPECT_EQ(paper.SQL.lines, QStringList{query});
    EXPECT_EQ(paper.Alanlar.lines, (QStringList{"KOD", "AD"}));
    EXPECT_EQ(paper.EtiketSayisi, 2);
}

TEST(DataDialogEndToEnd, EditConnectionRunsTheWizardAndRefills)
{
    ScratchShell shell;
    writeProducts(shell.dir.path());
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    ASSERT_TRUE(window.openFromCommandLine(writeProductDesign(shell.dir.path(), Connection)));
    // The wizard set here writes URUNLER, its query and its four fields into the paper and reports
    // success, so the dialog must refill from what it wrote.
    window.setConnectionWizard([](QWidget*, PaperOptions& paper) {
        paper.TableName = QStringLiteral("URUNLER");
        paper.SQL.lines = QStringList{QStringLiteral("SELECT * FROM [URUNLER]")};
        paper.Alanlar.lines =
            QStringList{QStringLiteral("KOD"), QStringLiteral("AD"), QStringLiteral("TEKRAR"), QStringLiteral("FIYAT")};
        return true;
    });
    QString memo, count;
    int checked = 0;
    whenModal<Tveritabani2>([&](Tveritabani2& dialog) {
        // Each button carrying the edit-connection text is clicked; the handler then reads what
        // the dialog shows after the wizard returned.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == datatexts::EditConnection)
                button->click();
        memo = dialog.memo()->toPlainText();
        count = dialog.browsePage()->countLabel()->text();
        for (int i = 0; i < dialog.tableList()->count(); ++i)
            if (dialog.tableList()->item(i)->checkState() == Qt::Checked)
                checked = i + 1;
        dialog.reject();
    });
    window.actions().veriler->trigger();
    EXPECT_EQ(memo, QStringLiteral("SELECT * FROM [URUNLER]"));
    // Five rows: the whole table with no filter.
    EXPECT_EQ(count, QStringLiteral("Listelenen Satır Sayısı : 5"));
    EXPECT_EQ(checked, 2) << "URUNLER, the second table, is the current one";
}

TEST(DataDialogEndToEnd, SourceThatDoesNotOpenShowsTheDriversMessage)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    ASSERT_TRUE(window.openFromCommandLine(
        writeProductDesign(shell.dir.path(), QStringLiteral("Provider=SQLite;Data Source=yok.sqlite;"))));
    const QByteArray before = fileformat::SaveToTextStream(*window.document());
    int wizardRuns = 0;
    window.setConnectionWizard([&](QWidget*, PaperOptions&) {
        ++wizardRuns;
        return false;
    });
    menuItem(window, QStringLiteral("&Ayarlar"), QStringLiteral("Veri Bağlantısı"))->trigger();
    // Exactly one error, NoDataSourceMessage followed by the driver's text naming the file; the
    // wizard is then offered once and, by returning false, leaves the document as it was.
    ASSERT_EQ(answers.errors.size(), 1);
    EXPECT_TRUE(answers.errors.first().startsWith(QString::fromUtf16(print::NoDataSourceMessage)));
    EXPECT_TRUE(answers.errors.first().contains(QStringLiteral("yok.sqlite"))) << "the driver's message follows";
    EXPECT_EQ(wizardRuns, 1) << "the wizard is offered";
    EXPECT_EQ(fileformat::SaveToTextStream(*window.document()), before) << "nothing stored";
}

TEST(FieldTree, NewLabelShowsTheHintsAndItsClickRunsTheDataCommand)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    // A new label has no source, so the tree shows the two hint rows under its root, which starts
    // expanded.
    window.newLabel();
    EXPECT_EQ(treeEntries(window.fieldTree()),
              (QStringList{"Alanlar", datatexts::NotConnected, datatexts::ClickToConnect}));
    EXPECT_TRUE(window.fieldTree().topLevelItem(0)->isExpanded());
    int wizardRuns = 0;
    window.setConnectionWizard([&](QWidget*, PaperOptions&) {
        ++wizardRuns;
        return false;
    });
    window.show();
    FieldTree& tree = window.fieldTree();
    window.palette().pages()->setCurrentWidget(&tree); // its page of the palettes
    // child(1) is the ClickToConnect hint; clicking it runs the data command, which goes to the
    // wizard because no source can open.
    QTreeWidgetItem* hint = tree.topLevelItem(0)->child(1);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(hint).center());
    EXPECT_EQ(wizardRuns, 1) << "a new label has no source that opens: the wizard";
    EXPECT_TRUE(answers.errors.isEmpty()) << "a design that never had a query is not an error";
}

} // namespace
} // namespace kalvora::app
