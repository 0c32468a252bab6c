// Every entry of "Barkodlar" and "Hazır Nesneler" pulled from the real main window's palettes and
// dropped on the label: the saved design holds the entry's block, its size and defaults, centred
// under the drop point, and "Geri Al" takes it away again.

#include "PaletteTestSupport.h"
#include "PaletteWindow.h"
#include "SavedBlocks.h"
#include "mainwindow/ShellTestSupport.h"
#include "designer/data/FieldTree.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/palette/PaletteDock.h"
#include "designer/palette/PaletteTree.h"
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

// Which palette tree the entry is taken from.
enum class Page { Barcodes, Presets };

// One entry case: the test-name stem, the tree, the entry text, the expected block class, its size
// in millimetres, and a default to check when property is not null.
struct EntryRow {
    const char* name;
    Page page;
    const char* entry;
    const char* className;
    double width;
    double height;
    const char* property; // a default the entry sets; on the caption when it starts with "caption."
    const char* value;
};

class PaletteDrag : public PaletteWindow, public ::testing::WithParamInterface<EntryRow> {};

TEST_P(PaletteDrag, TheEntrysBlockLandsCentredUnderTheDropAndUndoes)
{
    const EntryRow& row = GetParam();
    PaletteDock& palette = window->palette();
    // The tree's page is brought to front before the entry is looked up and pulled.
    PaletteTree* tree = row.page == Page::Barcodes ? palette.barcodeTree() : palette.presetTree();
    palette.pages()->setCurrentWidget(tree);
    QTreeWidgetItem* item = findEntry(*tree, QString::fromUtf8(row.entry));
    ASSERT_NE(item, nullptr);

    const std::unique_ptr<QMimeData> carried = pullEntry(*tree, item);
    ASSERT_NE(carried, nullptr) << "the tree started no drag";
    TBlockEditor& editor = window->view();
    // The drop point is in millimetres on the label: an Ean8 block of 20 by 10 must land with Left
    // 30 and Top 15.
    const QPointF dropPoint(40, 20);
    ASSERT_TRUE(dropOnEditor(editor, *carried, editor.WorldToClient(dropPoint.x(), dropPoint.y())));

    const auto blocks = savedBlocks(designText());
    ASSERT_EQ(blocks.size(), 1u);
    const auto& block = blocks[0];
    EXPECT_EQ(block.className, QByteArray(row.className));
    EXPECT_NEAR(savedNumber(block, "Width"), row.width, 1e-6);
    EXPECT_NEAR(savedNumber(block, "Height"), row.height, 1e-6);
    // One pixel of the view at its zoom is 0.13 mm.
    EXPECT_NEAR(savedNumber(block, "Left"), dropPoint.x() - row.width / 2, 0.2);
    EXPECT_NEAR(savedNumber(block, "Top"), dropPoint.y() - row.height / 2, 0.2);
    if (row.property) {
        const QByteArray property(row.property);
        // For a caption. property the value is read on the first child block with the prefix cut
        // off by mid(8), so caption.FontSize becomes FontSize on children[0].
        const bool onCaption = property.startsWith("caption.");
        // Guards the children[0] read below.
        ASSERT_TRUE(!onCaption || !block.children.empty());
        const auto& holder = onCaption ? block.children[0] : block;
        EXPECT_EQ(savedValue(holder, onCaption ? property.mid(8) : property), QString::fromUtf8(row.value));
    }

    // The drop must have created an undo step before it is undone.
    ASSERT_TRUE(window->actions().geriAl->isEnabled());
    window->actions().geriAl->trigger();
    EXPECT_TRUE(savedBlocks(designText()).empty()) << "the drop was one undo step";
}

// The sample values are TYeniBarkod's own samples for the type.
INSTANTIATE_TEST_SUITE_P(
    Entries, PaletteDrag,
    ::testing::Values(
        EntryRow{"Ean8", Page::Barcodes, "EAN 8", "TYeniBarkod", 20, 10, "Tipi", "tEAN8"},
        EntryRow{"Ean13Sample", Page::Barcodes, "EAN 13", "TYeniBarkod", 30, 10, "EkranVeriText", "8690050220521"},
        EntryRow{"Ean13CaptionSize", Page::Barcodes, "EAN 13", "TYeniBarkod", 30, 10, "caption.FontSize", "8"},
        EntryRow{"Codabar", Page::Barcodes, "Codabar", "TYeniBarkod", 20, 10, "Tipi", "tCODABAR"},
        EntryRow{"Code39", Page::Barcodes, "Code 39 Standard", "TYeniBarkod", 30, 10, "Tipi", "tCODE39"},
        EntryRow{"Code39Ext", Page::Barcodes, "Code 39 Extended", "TYeniBarkod", 30, 10, "Tipi", "tCODE39EXT"},
        EntryRow{"Code93", Page::Barcodes, "Code 93 Standard", "TYeniBarkod", 30, 10, "Tipi", "tCODE93"},
        EntryRow{"Code93Ext", Page::Barcodes, "Code 93 Extended", "TYeniBarkod", 30, 10, "Tipi", "tCODE93EXT"},
        EntryRow{"Code128", Page::Barcodes, "Code 128", "TYeniBarkod", 30, 10, "EkranVeriText", "Barkod123"},
        EntryRow{"Code128A", Page::Barcodes, "Code 128A", "TYeniBarkod", 30, 10, "Tipi", "tCODE128A"},
        EntryRow{"Code128B", Page::Barcodes, "Code 128B", "TYeniBarkod", 30, 10, "Tipi", "tCODE128B"},
        EntryRow{"Code128C", Page::Barcodes, "Code 128C", "TYeniBarkod", 30, 10, "Tipi", "tCODE128C"},
        EntryRow{"Standard2of5", Page::Barcodes, "Standard 2 of 5", "TYeniBarkod", 30, 10, "Tipi", "tSTANDARD2OF5"},
        EntryRow{"Interleaved2of5", Page::Barcodes, "Interleaved 2 of 5", "TYeniBarkod", 30, 10, "Tipi",
                 "tINTERLEAVED2OF5"},
        EntryRow{"Itf14", Page::Barcodes, "ITF 14", "TYeniBarkod", 40, 10, "Tipi", "tITF14"},
        EntryRow{"Code11", Page::Barcodes, "Code 11", "TYeniBarkod", 30, 10, "Tipi", "tCODE11"},
        EntryRow{"UpcA", Page::Barcodes, "UPC A", "TYeniBarkod", 30, 10, "Tipi", "tUPCA"},
        EntryRow{"UpcE", Page::Barcodes, "UPC E", "TYeniBarkod", 30, 10, "Tipi", "tUPCE"},
        EntryRow{"UpcSup2", Page::Barcodes, "UPC SUP 2", "TYeniBarkod", 20, 10, "EkranVeriText", "12"},
        EntryRow{"UpcSup5", Page::Barcodes, "UPC SUP 5", "TYeniBarkod", 20, 10, "Tipi", "tUPC5Digits"},
        EntryRow{"Jan8", Page::Barcodes, "JAN 8", "TYeniBarkod", 20, 10, "EkranVeriText", "49123456"},
        EntryRow{"Jan13", Page::Barcodes, "JAN 13", "TYeniBarkod", 30, 10, "Tipi", "tJAN13"},
        EntryRow{"Pdf417", Page::Barcodes, "PDF 417", "BarkodPDF417", 50, 10, nullptr, nullptr},
        EntryRow{"Datamatrix", Page::Barcodes, "Datamatrix", "Gs1Datamatrix", 10, 10, nullptr, nullptr},
        EntryRow{"QrCode", Page::Barcodes, "QrCode", "qrcode", 10, 10, nullptr, nullptr},
        EntryRow{"Yazi", Page::Presets, "Yazı", "YaziYaz", 37, 5, "caption.Text", "Örnek Metin"},
        EntryRow{"YaziFont", Page::Presets, "Yazı", "YaziYaz", 37, 5, "caption.FontFamily", "Arial"},
        EntryRow{"AutoYazi", Page::Presets, "Auto Yazı", "StretchTextBlock", 37, 5, "Text", "Örnek Metin"},
        EntryRow{"AciliYazi", Page::Presets, "Açılı Yazı", "beziertext", 30, 15, "EkranVeriText", "Örnek Metin"},
        EntryRow{"Sembol", Page::Presets, "Sembol", "SembolYazi", 10, 10, "FontFamily", "Kalvora"},
        EntryRow{"SembolText", Page::Presets, "Sembol", "SembolYazi", 10, 10, "EkranVeriText", "J"},
        EntryRow{"ZenginYazi", Page::Presets, "Zengin Yazı", "ZenginYazi", 25, 10, nullptr, nullptr},
        EntryRow{"Resim", Page::Presets, "Resim", "Image", 15, 15, nullptr, nullptr},
        EntryRow{"Dikdortgen", Page::Presets, "Dikdörtgen", "Rect", 15, 15, nullptr, nullptr},
        EntryRow{"Elips", Page::Presets, "Elips", "Ellipse", 15, 15, nullptr, nullptr},
        EntryRow{"KoseliDikdortgen", Page::Presets, "Köşeli Dikdörtgen", "RoundRect", 15, 15, nullptr, nullptr},
        EntryRow{"Cizgi", Page::Presets, "Çizgi", "Line", 15, 15, nullptr, nullptr},
        EntryRow{"Ok", Page::Presets, "Ok", "Arrow", 15, 15, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

using Palettes = PaletteWindow;

// Every top-level item is a branch, and none of them yields drag data.
TEST_F(Palettes, BranchEntriesStartNoDrag)
{
    PaletteDock& palette = window->palette();
    for (PaletteTree* tree : {palette.barcodeTree(), palette.presetTree()})
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            EXPECT_EQ(pullEntry(*tree, tree->topLevelItem(i)), nullptr) << tree->topLevelItem(i)->text(0).toStdString();
}

TEST_F(Palettes, AnInchLabelGetsTheEntrysSizeInInches)
{
    // birimInc switches the label to inches, so the 15 mm rectangle is saved as 15 / 25.4 ≈ 0.5906
    // in, and its left is 1.5 - 0.2953 ≈ 1.2047.
    window->actions().birimInc->trigger();
    PaletteTree& presets = *window->palette().presetTree();
    window->palette().pages()->setCurrentWidget(&presets);
    const std::unique_ptr<QMimeData> carried = pullEntry(presets, findEntry(presets, QStringLiteral("Dikdörtgen")));
    ASSERT_NE(carried, nullptr);
    TBlockEditor& editor = window->view();
    ASSERT_TRUE(dropOnEditor(editor, *carried, editor.WorldToClient(1.5, 0.8)));
    const auto blocks = savedBlocks(designText());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(savedNumber(blocks[0], "Width"), 15 / 25.4, 1e-6);
    EXPECT_NEAR(savedNumber(blocks[0], "Left"), 1.5 - 15 / 25.4 / 2, 0.01);
}

// Drag data pulled from one window's palette is dropped on a second window's editor. The block
// appears only in the second window's document.
TEST_F(Palettes, ADragReachesAnotherDesignerWindow)
{
    TForm1 other(shell.environment, answers.prompts());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    PaletteTree& barcodes = *window->palette().barcodeTree();
    const std::unique_ptr<QMimeData> carried = pullEntry(barcodes, findEntry(barcodes, QStringLiteral("QrCode")));
    ASSERT_NE(carried, nullptr);
    ASSERT_TRUE(dropOnEditor(other.view(), *carried, other.view().WorldToClient(40, 20)));
    const auto blocks = savedBlocks(fileformat::SaveToTextStream(*other.document()));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].className, QByteArray("qrcode"));
    EXPECT_TRUE(savedBlocks(designText()).empty()) << "nothing is left in the window the drag came from";
}

// Texts of the branch's direct children, first column, in tree order.
QStringList entriesOf(const QTreeWidgetItem& branch)
{
    QStringList entries;
    for (int i = 0; i < branch.childCount(); ++i)
        entries << branch.child(i)->text(0);
    return entries;
}

// Three tabs with the field tree third. The barcode tree has two branches, 21 linear entries
// ending with JAN 13 and three others. The presets tree has three branches, and every branch
// starts expanded.
TEST_F(Palettes, ThreePagesWithTheirEntriesInOrderAllOpen)
{
    PaletteDock& palette = window->palette();
    QStringList tabs;
    for (int i = 0; i < palette.pages()->count(); ++i)
        tabs << palette.pages()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Barkodlar", "Hazır Nesneler", "Veritabanı"}));
    EXPECT_EQ(palette.pages()->widget(2), static_cast<QWidget*>(&window->fieldTree()));
    const QTreeWidget& barcodes = *palette.barcodeTree();
    ASSERT_EQ(barcodes.topLevelItemCount(), 2);
    EXPECT_EQ(entriesOf(*barcodes.topLevelItem(1)), (QStringList{"PDF 417", "Datamatrix", "QrCode"}));
    EXPECT_EQ(barcodes.topLevelItem(0)->childCount(), 21);
    EXPECT_EQ(barcodes.topLevelItem(0)->child(20)->text(0), QStringLiteral("JAN 13"));
    const QTreeWidget& presets = *palette.presetTree();
    ASSERT_EQ(presets.topLevelItemCount(), 3);
    EXPECT_EQ(entriesOf(*presets.topLevelItem(0)),
              (QStringList{"Yazı", "Auto Yazı", "Açılı Yazı", "Sembol", "Zengin Yazı"}));
    EXPECT_EQ(entriesOf(*presets.topLevelItem(2)),
              (QStringList{"Dikdörtgen", "Elips", "Köşeli Dikdörtgen", "Çizgi", "Ok"}));
    for (const QTreeWidget* tree : {&barcodes, &presets})
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            EXPECT_TRUE(tree->topLevelItem(i)->isExpanded()) << tree->topLevelItem(i)->text(0).toStdString();
}

TEST_F(Palettes, SelectingAPresetOpensOnlyItsBranchAndShowingOpensTheFirstAgain)
{
    PaletteDock& palette = window->palette();
    QTreeWidget& presets = *palette.presetTree();
    palette.pages()->setCurrentWidget(&presets);
    QTreeWidgetItem* ellipse = findEntry(presets, QStringLiteral("Elips"));
    // Clicking Elips in the third branch collapses the other two. The short wait lets events
    // posted by the click be handled before the branches are read.
    QTest::mouseClick(presets.viewport(), Qt::LeftButton, {}, presets.visualItemRect(ellipse).center());
    QTest::qWait(20);
    EXPECT_FALSE(presets.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(presets.topLevelItem(1)->isExpanded());
    EXPECT_TRUE(presets.topLevelItem(2)->isExpanded());
    // Hiding and showing the window expands the first branch again.
    window->hide();
    window->show();
    EXPECT_TRUE(presets.topLevelItem(0)->isExpanded()) << "the first branch opens again on show";
}

} // namespace
} // namespace kalvora::app
