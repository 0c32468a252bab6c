// Copy, cut and paste through the application's clipboard: a pasted block equals the copied one,
// a copy pastes once, anything else on the clipboard adds nothing and is emptied, and a paste
// into a label in another unit converts the block's lengths.

#include "ClipboardSupport.h"
#include "LabelDocument.h"
#include "TestSupport.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/TextBlock.h"
#include "model/shapes/Rect.h"
#include "surface/BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::testing;

namespace {

QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

// A null mime object and one without formats both count as empty.
bool clipboardEmpty()
{
    const QMimeData* mime = clipboard().mimeData();
    return !mime || mime->formats().isEmpty();
}

class ClipboardTest : public ::testing::Test {
protected:
    // The system clipboard is shared application state, so each test starts from a fresh label
    // document and a cleared clipboard.
    ClipboardTest()
    {
        editor.SetDocument(labelDocument());
        clipboard().clear();
    }

    // Places a rectangle at (10, 5), sized 20 × 10 document units, and focuses it so that copy and
    // cut act on it.
    Block& placeRect() { return placeFocused(editor, std::make_unique<Rect>(), {10, 5, 20, 10}); }
    int blockCount() const { return editor.document()->root().childCount(); }

    TBlockEditor editor;
};

struct BlockCase {
    const char* name;
    std::function<std::unique_ptr<Block>()> make;
};

void PrintTo(const BlockCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyPasteRoundTrip : public ClipboardTest, public ::testing::WithParamInterface<BlockCase> {};

} // namespace

// The pasted block goes last among the root's children (index 1, after the copied block), is
// announced once by blockNewAdded and is not focused. After a nudge of 5 it must equal the copy in
// everything but its own Left and Top, and differ in full text.
TEST_P(CopyPasteRoundTrip, PastesAnEqualBlockLastOnTheLabel)
{
    Block& copied = placeFocused(editor, GetParam().make(), {10, 5, 30, 12});
    copied.setAngle(30);
    editor.CopyToClipboard();
    // The spy is created after copying, so it counts only the paste's signal.
    QSignalSpy added(&editor, &TBlockEditor::blockNewAdded);

    Block* pasted = editor.PasteFromClipboard();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(blockCount(), 2);
    EXPECT_EQ(editor.document()->root().child(1), pasted);
    EXPECT_EQ(added.count(), 1);
    EXPECT_FALSE(pasted->isFocused());
    pasted->setLeft(pasted->Left() + 5); // as the main window moves it
    pasted->setTop(pasted->Top() + 5);
    // Reals are compared at six significant digits, as blockTextApartFromPosition rounds them.
    EXPECT_EQ(blockTextApartFromPosition(*pasted), blockTextApartFromPosition(copied));
    EXPECT_NE(blockText(*pasted), blockText(copied));
}

INSTANTIATE_TEST_SUITE_P(Blocks, CopyPasteRoundTrip,
                         ::testing::Values(BlockCase{"Rect", [] { return std::make_unique<Rect>(); }},
                                           BlockCase{"Text",
                                                     [] {
                                                         auto text = std::make_unique<TextBlock>();
                                                         text->Text = QStringLiteral("Şeker 1 kg");
                                                         return text;
                                                     }},
                                           BlockCase{"Barcode",
                                                     [] {
                                                         auto code = std::make_unique<TYeniBarkod>();
                                                         code->BarkodYazi = QStringLiteral("8690000000016");
                                                         return code;
                                                     }}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, CopyPutsThreeFlavoursOnTheClipboard)
{
    placeRect();
    editor.CopyToClipboard();
    const QMimeData* mime = clipboard().mimeData();
    ASSERT_NE(mime, nullptr);
    // Copy puts exactly three formats on the clipboard, in this order: the block format, then the
    // PNG and SVG pictures.
    EXPECT_EQ(mime->formats(), (QStringList{QLatin1String(BlockClipboardMimeType), QLatin1String(BlockPngMimeType),
                                            QLatin1String(BlockSvgMimeType)}));
}

// With no focused block, copy writes nothing, so another program's text stays on the clipboard.
TEST_F(ClipboardTest, CopyWithoutFocusedBlockLeavesTheClipboard)
{
    placeRect().setFlagWord(0);
    clipboard().setText(QStringLiteral("başka program"));
    editor.CopyToClipboard();
    EXPECT_EQ(clipboard().text(), QStringLiteral("başka program"));
}

TEST_F(ClipboardTest, PastingTwiceAddsTheBlockOnce)
{
    placeRect();
    editor.CopyToClipboard();
    EXPECT_NE(editor.PasteFromClipboard(), nullptr);
    // The second paste returns null, so the label ends with two blocks.
    EXPECT_EQ(editor.PasteFromClipboard(), nullptr);
    EXPECT_EQ(blockCount(), 2);
}

// Plain text, even one that spells a block class name, is not a block: paste returns null and
// empties the clipboard.
TEST_F(ClipboardTest, ForeignClipboardAddsNothingAndIsEmptied)
{
    placeRect();
    clipboard().setText(QStringLiteral("Rect"));
    EXPECT_EQ(editor.PasteFromClipboard(), nullptr);
    EXPECT_EQ(blockCount(), 1);
    EXPECT_TRUE(clipboardEmpty());
}

TEST_F(ClipboardTest, MalformedBlockAddsNothingAndIsEmptied)
{
    placeRect();
    editor.CopyToClipboard();
    // QClipboard::setMimeData takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    QByteArray payload = clipboard().mimeData()->data(QLatin1String(BlockClipboardMimeType));
    // Half of a valid payload passes the format check but cannot be read as a block.
    mime->setData(QLatin1String(BlockClipboardMimeType), payload.left(payload.size() / 2));
    clipboard().setMimeData(mime);

    EXPECT_EQ(editor.PasteFromClipboard(), nullptr);
    EXPECT_EQ(blockCount(), 1);
    EXPECT_TRUE(clipboardEmpty());
}

// Cut removes the block, leaves no focus, emits selectionChanged once and tells focus listeners
// nullptr once. Pasting afterwards brings back an equal block at its old Left of 10.
TEST_F(ClipboardTest, CutTakesTheBlockOutAndPasteBringsItBack)
{
    const QByteArray before = blockTextApartFromPosition(placeRect());
    std::vector<Block*> told;
    editor.AddFocusListener([&told](Block* focused) { told.push_back(focused); }, this);
    QSignalSpy selection(&editor, &TBlockEditor::selectionChanged);

    editor.CutToClipboard();
    EXPECT_EQ(blockCount(), 0);
    EXPECT_EQ(editor.FocusedBlock(), nullptr);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(told, std::vector<Block*>{nullptr});

    Block* pasted = editor.PasteFromClipboard();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(blockTextApartFromPosition(*pasted), before);
    EXPECT_EQ(pasted->Left(), 10);
}

// Without a focused block, cut removes nothing and writes nothing, so the clipboard stays as the
// fixture cleared it.
TEST_F(ClipboardTest, CutWithoutFocusedBlockKeepsEverything)
{
    placeRect().setFlagWord(0);
    editor.CutToClipboard();
    EXPECT_EQ(blockCount(), 1);
    EXPECT_TRUE(clipboardEmpty());
}

// The box is given in millimetres and the pasting editor uses inches, so each length is divided by
// 25.4: 25.4 → 1, 12.7 → 0.5, 50.8 → 2 and 6.35 → 0.25.
TEST_F(ClipboardTest, PasteIntoAnInchLabelConverts)
{
    placeFocused(editor, std::make_unique<Rect>(), {25.4, 12.7, 50.8, 6.35});
    editor.CopyToClipboard();
    TBlockEditor inches;
    inches.SetDocument(labelDocument());
    inches.SetUnitType(UnitType::Inch);

    Block* pasted = inches.PasteFromClipboard();
    ASSERT_NE(pasted, nullptr);
    EXPECT_NEAR(pasted->Left(), 1.0, 1e-6);
    EXPECT_NEAR(pasted->Top(), 0.5, 1e-6);
    EXPECT_NEAR(pasted->Width(), 2.0, 1e-6);
    EXPECT_NEAR(pasted->Height(), 0.25, 1e-6);
}
