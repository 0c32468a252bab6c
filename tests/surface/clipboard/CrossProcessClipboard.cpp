// Copies a block in one process and pastes it in another, through the display's clipboard.
//   clipboard_cross_process copy DESIGN.bed READY
//       focuses the design's first block, copies it, creates the file READY and stays until
//       another program takes the clipboard (at most a minute: exit 1 then).
//   clipboard_cross_process paste DESIGN.bed OUT.bed
//       reads the clipboard's picture as an image program would, pastes into the design emptied
//       of its blocks and saves OUT.bed; exit 1 when the picture is not the block's at 300 dpi
//       with ink in it, or the pasted block differs from the design's first block.

#include "BlockPictures.h"
#include "ClipboardSupport.h"
#include "surface/BlockClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <cmath>
#include <cstdio>

using namespace kalvora;
using namespace kalvora::testing;

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "clipboard_cross_process: %s\n", what);
    return 1;
}

Block* firstBlock(TBlockEditor& editor)
{
    Root& root = editor.document()->root();
    return root.childCount() > 0 ? root.child(0) : nullptr;
}

int copy(QApplication& app, const QString& design, const QString& ready)
{
    TBlockEditor editor;
    editor.LoadFromFile(design);
    Block* block = firstBlock(editor);
    if (!block)
        return fail("the design holds no block");
    block->setFlagWord(block->FlagWord() | BlockFlag::Focused);
    editor.CopyToClipboard();
    QCoreApplication::processEvents(); // our own change of the clipboard is told before we listen
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &app, &QCoreApplication::quit);
    QTimer::singleShot(60000, &app, [&app] { app.exit(1); });
    QFile marker(ready);
    if (!marker.open(QIODevice::WriteOnly))
        return fail("cannot create the ready marker");
    marker.close();
    return app.exec();
}

// The picture must be the block's box with its pen at 300 dpi, with ink; the block is not turned.
bool pictureFits(const QImage& image, const Block& block, UnitType unit)
{
    const double perUnit = BlockPictureDpi / unitsPerInch(unit);
    const double pen = block.Stroke.Width;
    const auto near = [](int pixels, double expected) { return std::abs(pixels - expected) <= 2; };
    return !image.isNull() && near(image.width(), (block.Width() + pen) * perUnit)
           && near(image.height(), (block.Height() + pen) * perUnit) && inkCount(image) > 0;
}

int paste(const QString& design, const QString& out)
{
    TBlockEditor original;
    original.LoadFromFile(design);
    const Block* expected = firstBlock(original);
    if (!expected)
        return fail("the design holds no block");
    const UnitType unit = original.document()->unitType();
    if (!pictureFits(QGuiApplication::clipboard()->image(), *expected, unit))
        return fail("the clipboard's picture is not the block's at 300 dpi");

    TBlockEditor editor;
    editor.LoadFromFile(design);
    Root& root = editor.document()->root();
    while (root.childCount() > 0)
        root.RemoveBlock(root.child(0));
    const Block* pasted = editor.PasteFromClipboard();
    if (!pasted)
        return fail("nothing was pasted");
    if (blockTextApartFromPosition(*pasted) != blockTextApartFromPosition(*expected))
        return fail("the pasted block differs from the copied one");
    if (blockFromClipboard(QGuiApplication::clipboard()->mimeData(), unit))
        return fail("the paste left the block on the clipboard");
    if (!editor.SaveToFile(out))
        return fail("cannot save the pasted design");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("copy"))
        return copy(app, args[2], args[3]);
    if (args.size() == 4 && args[1] == QLatin1String("paste"))
        return paste(args[2], args[3]);
    return fail("usage: clipboard_cross_process copy DESIGN.bed READY | paste DESIGN.bed OUT.bed");
}
