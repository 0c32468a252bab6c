// Fields pulled from the "Veritabanı" palette of the real main window and dropped on the label: the
// chooser opens at the cursor, "Barkod" makes a bound barcode three times as high, "Yazı" a bound
// text, Escape or a click elsewhere nothing.

#include "PaletteTestSupport.h"
#include "PaletteWindow.h"
#include "SavedBlocks.h"
#include "designer/data/FieldTree.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ModalDriver.h"
#include "designer/palette/ChooserHeader.h"
#include "designer/palette/FieldDropChooser.h"
#include "designer/palette/PaletteDock.h"
#include "mainwindow/ShellTestSupport.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

using namespace testing;
using kalvora::testing::savedBlocks;
using kalvora::testing::savedNumber;
using kalvora::testing::savedValue;

// How the modal chooser is answered in each case.
enum class Answer { Barcode, Text, Escape, ClickElsewhere };

// One drop case: the test-name stem, the field dragged, the answer, the expected block class and
// its height in millimetres.
struct FieldRow {
    const char* name;
    const char* field;
    Answer answer;
    const char* className; // null: nothing is added
    double height;
};

// Filled in by the modal handler, because the chooser is gone by the time the checks run.
struct ChooserSeen {
    QPoint topLeft;
    QSize size;
    QStringList headers;
};

// Records the chooser's position, size and header names before acting, since every answer closes
// it.
void answer(Tsecimformu& chooser, Answer how, ChooserSeen& seen)
{
    seen.topLeft = chooser.pos();
    seen.size = chooser.size();
    seen.headers = {chooser.textHeader()->accessibleName(), chooser.barcodeHeader()->accessibleName()};
    switch (how) {
    case Answer::Barcode: QTest::mouseClick(chooser.barcodeHeader(), Qt::LeftButton); break;
    case Answer::Text: QTest::mouseClick(chooser.textHeader(), Qt::LeftButton); break;
    case Answer::Escape: QTest::keyClick(&chooser, Qt::Key_Escape); break;
    // (-40, 80) lies outside the chooser's 150 by 49 area in its own coordinates, so the click
    // lands elsewhere.
    case Answer::ClickElsewhere: QTest::mouseClick(&chooser, Qt::LeftButton, {}, QPoint(-40, 80)); break;
    }
}

class FieldDrop : public PaletteWindow, public ::testing::WithParamInterface<FieldRow> {
protected:
    void SetUp() override
    {
        // The fields KOD and AD are set before the tree is built, so the tree has entries to drag.
        // The field tree is brought to front after the base setup.
        window->document()->Paper().Alanlar.lines = QStringList{QStringLiteral("KOD"), QStringLiteral("AD")};
        window->BuildFieldTree();
        PaletteWindow::SetUp();
        window->palette().pages()->setCurrentWidget(&window->fieldTree());
    }
    QTreeWidgetItem* entry(const QString& text) const { return findEntry(window->fieldTree(), text); }
};

TEST_P(FieldDrop, TheChoiceMakesTheBoundBlock)
{
    const FieldRow& row = GetParam();
    const QString field = QString::fromUtf8(row.field);
    // pullEntry yields null when the tree starts no drag.
    const std::unique_ptr<QMimeData> carried = pullEntry(window->fieldTree(), entry(field));
    ASSERT_NE(carried, nullptr);
    TBlockEditor& editor = window->view();
    // The drop point is given in document units, here (40, 20), and turned into viewport pixels.
    const QPoint client = editor.WorldToClient(40, 20);
    ChooserSeen seen;
    // Armed before the drop because dropping opens the chooser modally and dropOnEditor returns
    // only after it has closed.
    whenModal<Tsecimformu>([&](Tsecimformu& chooser) { answer(chooser, row.answer, seen); });
    ASSERT_TRUE(dropOnEditor(editor, *carried, client));

    // The chooser's top-left sits 2 px up and left of the cursor in global coordinates, so the
    // cursor lies inside it over the first header.
    EXPECT_EQ(seen.topLeft, editor.viewport()->mapToGlobal(client) - QPoint(2, 2));
    EXPECT_EQ(seen.size, QSize(150, 49));
    EXPECT_EQ(seen.headers, (QStringList{"Yazı", "Barkod"}));
    const auto blocks = savedBlocks(designText());
    // A cancelled drop leaves no block and no undo step.
    if (!row.className) {
        EXPECT_TRUE(blocks.empty());
        EXPECT_FALSE(window->actions().geriAl->isEnabled()) << "no undo step for a cancelled drop";
        return;
    }
    ASSERT_EQ(blocks.size(), 1u);
    const auto& block = blocks[0];
    EXPECT_EQ(block.className, QByteArray(row.className));
    // The width is 37 for both answers. Left is 40 - 18.5 = 21.5, and top is 20 - 2.5 = 17.5 for
    // the barcode too, which keeps the text box's top and grows down to 15.
    EXPECT_NEAR(savedNumber(block, "Width"), 37, 1e-6);
    EXPECT_NEAR(savedNumber(block, "Height"), row.height, 1e-6);
    EXPECT_NEAR(savedNumber(block, "Left"), 40 - 37 / 2.0, 0.2);
    EXPECT_NEAR(savedNumber(block, "Top"), 20 - 5 / 2.0, 0.2) << "the text's box, the barcode grown downwards";
    // The block is bound to the field: DataVeri True, DataVeriText the bare name, and the
    // displayed text prefixed with DATA., for example DATA.KOD.
    EXPECT_EQ(savedValue(block, "DataVeri"), QStringLiteral("True"));
    EXPECT_EQ(savedValue(block, "DataVeriText"), field);
    EXPECT_EQ(savedValue(block, "EkranVeri"), QStringLiteral("False"));
    EXPECT_EQ(savedValue(block, "EkranVeriText"), QStringLiteral("DATA.") + field);

    // Undo through the Geri Al action removes the dropped block in one step.
    window->actions().geriAl->trigger();
    EXPECT_TRUE(savedBlocks(designText()).empty()) << "the drop was one undo step";
}

INSTANTIATE_TEST_SUITE_P(Choices, FieldDrop,
                         ::testing::Values(FieldRow{"Barkod", "KOD", Answer::Barcode, "TYeniBarkod", 15},
                                           FieldRow{"Yazi", "AD", Answer::Text, "YaziYaz", 5},
                                           FieldRow{"Escape", "AD", Answer::Escape, nullptr, 0},
                                           FieldRow{"ClickElsewhere", "KOD", Answer::ClickElsewhere, nullptr, 0}),
                         [](const ::testing::TestParamInfo<FieldRow>& info) { return std::string(info.param.name); });

// On a window without fields, the root and its first child, a hint, start no drag. After Kod is
// added and the tree rebuilt, child 0 is a field and does start one.
TEST(FieldPalette, OnlyFieldNamesStartADrag)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FieldTree& tree = window.fieldTree();
    window.palette().pages()->setCurrentWidget(&tree);
    EXPECT_EQ(pullEntry(tree, tree.topLevelItem(0)), nullptr) << "the root";
    EXPECT_EQ(pullEntry(tree, tree.topLevelItem(0)->child(0)), nullptr) << "a hint";
    window.document()->Paper().Alanlar.lines = QStringList{QStringLiteral("Kod")};
    window.BuildFieldTree();
    EXPECT_NE(pullEntry(tree, tree.topLevelItem(0)->child(0)), nullptr);
}

// The chooser on its own: two 150 by 25 headers stacked, and the highlight follows enter and leave
// events on a header.
TEST(FieldDropChooser, HeadersTakeTheHighlightUnderTheMouse)
{
    ensureApplication();
    Tsecimformu chooser;
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_EQ(chooser.textHeader()->geometry(), QRect(0, 0, 150, 25));
    EXPECT_EQ(chooser.barcodeHeader()->geometry(), QRect(0, 25, 150, 25));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), chooser.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(chooser.textHeader(), &enter);
    EXPECT_TRUE(chooser.textHeader()->highlighted());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chooser.textHeader(), &leave);
    EXPECT_FALSE(chooser.textHeader()->highlighted());
}

} // namespace
} // namespace kalvora::app
