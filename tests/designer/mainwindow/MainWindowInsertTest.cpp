// The insert toolbar, the "&Ekle" menu and its gallery submenus of the real main window: every
// entry arms its tool, a gesture on the editor makes the block, and the saved design text holds it.

#include "SavedBlocks.h"
#include "ShellTestSupport.h"
#include "designer/mainwindow/GalleryMenus.h"
#include "designer/mainwindow/MainWindow.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;
using kalvora::testing::savedBlocks;
using kalvora::testing::savedValue;

namespace {

// How a row reaches its tool: a click on an insert-toolbar button, an action of the "&Ekle" menu,
// or an action in one of that menu's gallery submenus; choose() branches on it.
enum class Entry { Toolbar, Menu, Gallery };
// Drag presses, moves and releases once; Clicks places vertices point by point and ends on a
// double-click.
enum class Gesture { Drag, Clicks };

// One parameter row; name becomes the gtest case name, so it must be a valid identifier and unique
// within its instantiation.
struct InsertRow {
    const char* name;
    Entry entry;
    // Only read for Gallery rows; toolbar and menu rows leave it empty.
    QString submenu; // the gallery submenu
    // Matched exactly against QAction::text(), so menu captions keep their & mnemonics, e.g.
    // "&Çizgi".
    QString caption;
    Gesture gesture;
    // Compared with the className of the single node in the saved design text.
    const char* className; // empty: the entry creates no block
};

// Each test gets a scratch shell, scripted prompt answers and a fresh main window; members
// initialise in declaration order, so shell and answers exist before the window is built from
// them.
class MainWindowInsert : public ::testing::Test {
protected:
    ScratchShell shell;
    ScriptedPrompts answers;
    // Declared last, so it is destroyed before answers and shell.
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(shell.environment, answers.prompts());

    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before its body when the window never becomes active.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    TBlockEditor& editor() { return window->view(); }
    QWidget* viewport() { return editor().viewport(); }
    // Maps page coordinates to viewport pixels through the editor's WorldToClient, so every
    // gesture lands on the same label positions at any zoom.
    QPoint at(QPointF page) { return editor().WorldToClient(page.x(), page.y()); }

    // The insert toolbar is found by its object name, not by its title.
    QToolBar* insertBar() { return window->findChild<QToolBar*>(QStringLiteral("ekleBar")); }
    // Linear search by exact caption; null when no button carries it.
    QAction* button(const QString& caption)
    {
        for (QAction* a : insertBar()->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    // With a null parent it searches the menu bar's top-level actions; returns the submenu of the
    // first action whose text matches and which has a menu, else null.
    QMenu* menu(QMenu* parent, const QString& caption)
    {
        const QList<QAction*> entries = parent ? parent->actions() : window->menuBar()->actions();
        for (QAction* a : entries)
            if (a->text() == caption && a->menu())
                return a->menu();
        return nullptr;
    }
    // A null menu yields an empty list, so a missing "&Ekle" or gallery submenu ends as a null
    // action and the ASSERT in choose() reports the caption.
    QAction* entry(QMenu* in, const QString& caption)
    {
        for (QAction* a : in ? in->actions() : QList<QAction*>())
            if (a->text() == caption)
                return a;
        return nullptr;
    }

    // Runs the entry the way a person does: a click on the toolbar button, or the menu entry.
    void choose(const InsertRow& row)
    {
        // Toolbar rows get a real mouse click on the button widget, so the button's checked state
        // follows as it would for a user.
        if (row.entry == Entry::Toolbar) {
            QAction* action = button(row.caption);
            ASSERT_NE(action, nullptr) << row.caption.toStdString();
            QTest::mouseClick(insertBar()->widgetForAction(action), Qt::LeftButton);
            return;
        }
        // Menu and gallery rows trigger the action directly without opening any menu.
        QMenu* ekle = menu(nullptr, QStringLiteral("&Ekle"));
        // Gallery rows look one level deeper, in the submenu named by row.submenu.
        QMenu* in = row.entry == Entry::Gallery ? menu(ekle, row.submenu) : ekle;
        QAction* action = entry(in, row.caption);
        ASSERT_NE(action, nullptr) << row.caption.toStdString();
        action->trigger();
    }

    // The move comes first so the viewport sees the pointer at p before the press and release.
    void clickAt(QPointF p)
    {
        QTest::mouseMove(viewport(), at(p));
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(p));
    }

    // Clicks puts vertices at page points (10,10), (40,12) and (30,30); Drag moves from (10,10) in
    // six steps.
    void gesture(Gesture g)
    {
        if (g == Gesture::Clicks) {
            clickAt({10, 10});
            clickAt({40, 12});
            // A double-click on a third vertex: a click, then the double-click event (which is
            // all that QTest's double-click sends to a widget).
            clickAt({30, 30});
            QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at({30, 30}));
            return;
        }
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at({10, 10}));
        // Step i goes to (10+5i, 10+3i): i=1 gives (15,13), i=6 gives (40,28), the same point as
        // the release.
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(viewport(), at(QPointF(10 + 5 * i, 10 + 3 * i)));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at({40, 28}));
    }

    // Saves the editor into an in-memory buffer and parses that text back into block nodes, so
    // assertions check what a saved design would hold.
    std::vector<fileformat::ObjectNode> blocks()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        editor().SaveToStream(buffer);
        return savedBlocks(buffer.data());
    }

    QString checkedButton()
    {
        QAction* checked = window->actions().insertToolbar->checkedAction();
        return checked ? checked->text() : QStringLiteral("<none>");
    }
};

// Parameterised on InsertRow; GalleryEntryTest reuses this base with the gallery rows.
class InsertEntry : public MainWindowInsert, public ::testing::WithParamInterface<InsertRow> {};

TEST_P(InsertEntry, ArmsItsToolAndAGestureOnTheLabelMakesItsBlock)
{
    const InsertRow row = GetParam();
    choose(row);
    gesture(row.gesture);
    const std::vector<fileformat::ObjectNode> made = blocks();
    // An empty className (the "Seç" row) means the gesture must leave the design without blocks.
    if (QByteArray(row.className).isEmpty()) {
        EXPECT_TRUE(made.empty());
        return;
    }
    // Exactly one block is saved, and the editor has a focused block afterwards.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.back().className, row.className);
    ASSERT_NE(editor().FocusedBlock(), nullptr);
    if (row.gesture == Gesture::Clicks) { // point by point: the tool stays armed
        EXPECT_EQ(checkedButton(), row.caption);
        EXPECT_NE(editor().BlockInsertMode(), TBlockInsertMode::bimSelect);
    } else { // one-shot: "Seç" again
        EXPECT_EQ(checkedButton(), QStringLiteral("Seç"));
        EXPECT_EQ(editor().BlockInsertMode(), TBlockInsertMode::bimSelect);
    }
}

// Caption is decoded from UTF-8 so Turkish letters compare equal to the action text.
InsertRow toolbar(const char* name, const char* caption, Gesture g, const char* className)
{
    return {name, Entry::Toolbar, {}, QString::fromUtf8(caption), g, className};
}

// Menu rows have no submenu and always use the drag gesture.
InsertRow menuEntry(const char* name, const char* caption, const char* className)
{
    return {name, Entry::Menu, {}, QString::fromUtf8(caption), Gesture::Drag, className};
}

// Source: the insert tools' table, the main window's entries and the classes they create.
INSTANTIATE_TEST_SUITE_P(
    Entries, InsertEntry,
    ::testing::Values(toolbar("Sec", "Seç", Gesture::Drag, ""), toolbar("CizgiCiz", "Çizgi Çiz", Gesture::Drag, "Line"),
                      toolbar("DikdortgenEkle", "Dikdörtgen Ekle", Gesture::Drag, "Rect"),
                      toolbar("KoseliDikdortgen", "Köşeli Dikdörtgen ekle", Gesture::Drag, "RoundRect"),
                      toolbar("DaireEkle", "Daire Ekle", Gesture::Drag, "Ellipse"),
                      toolbar("DuzCizgilerKapali", "Düz Çizgiler (Kapalı)", Gesture::Clicks, "Polygon"),
                      toolbar("DuzCizgiler", "Düz Çizgiler", Gesture::Clicks, "Polyline"),
                      toolbar("SerbestCizim", "Serbest Çizim", Gesture::Drag, "Spline"),
                      toolbar("SerbesCizimKapali", "Serbes Çizim (Kapalı)", Gesture::Drag, "FillSpline"),
                      toolbar("Egri", "Eğri", Gesture::Clicks, "Bezier"),
                      toolbar("EgriKapali", "Eğri (Kapalı)", Gesture::Clicks, "FillBezier"),
                      toolbar("MetinEkle", "Metin Ekle", Gesture::Drag, "YaziYaz"),
                      toolbar("OtomatikMetin", "Otomatik Metin", Gesture::Drag, "StretchTextBlock"),
                      toolbar("DaireselMetin", "Dairesel Metin", Gesture::Drag, "beziertext"),
                      toolbar("ZenginMetin", "ZenginMetin", Gesture::Drag, "ZenginYazi"),
                      toolbar("SembolEkle", "Sembol Ekle", Gesture::Drag, "SembolYazi"),
                      toolbar("ResimEkle", "Resim Ekle", Gesture::Drag, "Image"),
                      toolbar("BarkodEkle", "Barkod Ekle", Gesture::Drag, "TYeniBarkod"),
                      toolbar("QrBarkodEkle", "QrBarkod Ekle", Gesture::Drag, "qrcode"),
                      toolbar("DatamatrixEkle", "Datamatrix Ekle", Gesture::Drag, "BarkodDatamatrix"),
                      toolbar("Gs1DatamatrixEkle", "GS1 Datamatrix Ekle", Gesture::Drag, "Gs1Datamatrix"),
                      toolbar("Pdf417Ekle", "PDF417 Ekle", Gesture::Drag, "BarkodPDF417"),
                      toolbar("Ole", "OLE", Gesture::Drag, "OleBlock"), menuEntry("MenuCizgi", "&Çizgi", "Line"),
                      menuEntry("MenuDikdotrgen", "&Dikdötrgen", "Rect"),
                      menuEntry("MenuKoseliDikdortgen", "Köşeli Dikdörtgen", "RoundRect"),
                      menuEntry("MenuEllips", "Ellips", "Ellipse"), menuEntry("MenuMetin", "&Metin", "YaziYaz"),
                      menuEntry("MenuSembol", "&Sembol", "SembolYazi"), menuEntry("MenuResim", "&Resim", "Image"),
                      menuEntry("MenuBarkod", "&Barkod", "TYeniBarkod")),
    [](const auto& info) { return std::string(info.param.name); });

// Every gallery entry, from the same table the menus are built from.
std::vector<InsertRow> galleryRows()
{
    // One row per gallery entry: named and typed by its class name, captioned as in its submenu,
    // made by a drag.
    std::vector<InsertRow> rows;
    for (const GalleryMenu& m : galleryMenus())
        for (const GalleryEntry& e : m.entries)
            rows.push_back({e.className, Entry::Gallery, m.caption, e.caption, Gesture::Drag, e.className});
    return rows;
}

// A separate class so gallery rows form their own suite and instantiation.
class GalleryEntryTest : public InsertEntry {};

TEST_P(GalleryEntryTest, ArmsTheClassToolWithItsClass)
{
    const InsertRow row = GetParam();
    choose(row);
    // Before the gesture the editor is in class-insert mode, and no toolbar button is checked.
    EXPECT_EQ(editor().BlockInsertMode(), TBlockInsertMode::bimInsertBlockClass);
    EXPECT_EQ(checkedButton(), QStringLiteral("<none>"));
    gesture(row.gesture);
    const std::vector<fileformat::ObjectNode> made = blocks();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.back().className, row.className);
    // After one drag the gallery tool is spent and "Seç" is checked again.
    EXPECT_EQ(checkedButton(), QStringLiteral("Seç"));
}

// The row index is appended because two gallery rows can share a class name.
INSTANTIATE_TEST_SUITE_P(Gallery, GalleryEntryTest, ::testing::ValuesIn(galleryRows()), [](const auto& info) {
    // "Ok 7" and "Ok (Eğik)" share a class: the row names carry the menu too.
    return std::string(info.param.name) + "_" + std::to_string(info.index);
});

// Sums the actions of the six gallery submenus under "&Ekle" and expects 57; a missing submenu
// fails with its caption.
TEST_F(MainWindowInsert, TheGallerySubmenusAreTheSixOfEkleWithFiftySevenEntries)
{
    QMenu* ekle = menu(nullptr, QStringLiteral("&Ekle"));
    ASSERT_NE(ekle, nullptr);
    int entries = 0;
    for (const char* caption :
         {"Temel Şekiller", "Oklar", "Yıldızlar", "3D Şekiller", "Çeşitli Şekiller", "Akış Çizelgesi"}) {
        QMenu* sub = menu(ekle, QString::fromUtf8(caption));
        ASSERT_NE(sub, nullptr) << caption;
        entries += int(sub->actions().size());
    }
    EXPECT_EQ(entries, 57);
}

// For every toolbar action, the accessible name of its button widget must equal the action's text.
TEST_F(MainWindowInsert, EveryInsertButtonIsNamedByItsCaption)
{
    for (QAction* action : insertBar()->actions()) {
        QWidget* widget = insertBar()->widgetForAction(action);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), action->text());
    }
}

// Two clicks start a polygon, "Seç" is chosen, then the tool is armed again; the following Clicks
// gesture must yield one polygon with exactly three vertices, so the two earlier points were
// dropped.
TEST_F(MainWindowInsert, SecDropsAHalfMadePolygon)
{
    const InsertRow polygon = toolbar("Polygon", "Düz Çizgiler (Kapalı)", Gesture::Clicks, "Polygon");
    choose(polygon);
    clickAt({60, 30});
    clickAt({70, 35});
    choose(toolbar("Sec", "Seç", Gesture::Drag, ""));
    choose(polygon);
    gesture(Gesture::Clicks);
    const std::vector<fileformat::ObjectNode> made = blocks();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(kalvora::testing::savedVertices(made.back()).size(), 3);
}

// An insertion is an undoable step: geriAl is enabled after the drag, and triggering it leaves no
// saved block.
TEST_F(MainWindowInsert, UndoAfterAnInsertionRemovesTheBlock)
{
    choose(toolbar("Rect", "Dikdörtgen Ekle", Gesture::Drag, "Rect"));
    gesture(Gesture::Drag);
    ASSERT_EQ(blocks().size(), 1u);
    ASSERT_TRUE(window->actions().geriAl->isEnabled());
    window->actions().geriAl->trigger();
    EXPECT_TRUE(blocks().empty());
}

} // namespace
