// editor_screenshots DESIGN OUT_FOLDER: pictures of the editor for a person to look at (run by
// tests/designer/screenshots.sh under Xvfb). The design is shown at 200 % with a barcode added;
// mouse clicks select its "Line" and the barcode and then focus its "Polygon" with Ctrl held, and
// the editor is grabbed in each edit mode, and once more with the hot arrow grips under the mouse.

#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/fileformat/BlockClasses.h"
#include "surface/BlockEditor.h"
#include "SaveShot.h"

#include <QApplication>
#include <QDir>
#include <QLineF>
#include <QTest>

#include <cstdio>
#include <optional>
#include <utility>

using namespace kalvora;
using kalvora::shots::save;

namespace {

Block* topLevel(TBlockEditor& editor, const QString& name)
{
    Root& root = editor.document()->root();
    for (int i = 0; i < root.childCount(); ++i) {
        if (root.child(i)->BlockName() == name)
            return root.child(i);
    }
    return nullptr;
}

// Clicks the block where it is hit, the point of a 9 x 9 grid over its box nearest the centre.
bool click(TBlockEditor& editor, Block& block, Qt::KeyboardModifiers modifiers)
{
    std::optional<QPointF> best;
    const QPointF centre(block.Width() / 2, block.Height() / 2);
    for (int i = 1; i < 10; ++i) {
        for (int j = 1; j < 10; ++j) {
            const QPointF own(block.Width() * i / 10, block.Height() * j / 10);
            const QPointF page = block.ownToWorldPoint(own);
            if (editor.document()->root().blockAt(page) != &block)
                continue;
            if (!best || QLineF(own, centre).length() < QLineF(*best, centre).length())
                best = own;
        }
    }
    if (!best)
        return false;
    const QPointF page = block.ownToWorldPoint(*best);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, modifiers, editor.WorldToClient(page.x(), page.y()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: editor_screenshots DESIGN OUT_FOLDER\n");
        return 2;
    }
    TBlockEditor editor;
    editor.setScale(2.0f);
    editor.setShowGrid(true);
    editor.setShowRulers(true);
    editor.LoadFromFile(QString::fromLocal8Bit(argv[1]));
    Root& root = editor.document()->root();
    root.AddBlock(findBlockClass("TYeniBarkod")->create());
    root.child(root.childCount() - 1)->setBlockName(QStringLiteral("Barkod"));
    root.child(root.childCount() - 1)->SetBounds(125, 30, 30, 20, 0, false);
    editor.resize(1260, 700);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    editor.ResetView();

    Block* line = topLevel(editor, QStringLiteral("Line"));
    Block* code = topLevel(editor, QStringLiteral("Barkod"));
    Block* polygon = topLevel(editor, QStringLiteral("Polygon"));
    if (!line || !polygon) {
        std::fprintf(stderr, "the design has no top-level Line and Polygon\n");
        return 1;
    }
    const bool clicked = click(editor, *line, {}) && click(editor, *code, Qt::ControlModifier)
                         && click(editor, *polygon, Qt::ControlModifier);
    if (!clicked || editor.FocusedBlock() != polygon || editor.SelectedCount() != 3) {
        std::fprintf(stderr, "the clicks gave %d selected blocks, focused: %s\n", editor.SelectedCount(),
                     editor.FocusedBlock() ? qPrintable(editor.FocusedBlock()->BlockName()) : "none");
        return 1;
    }

    const std::pair<TBlockEditMode, const char*> modes[] = {
        {TBlockEditMode::bemResize, "bemResize"},
        {TBlockEditMode::bemRotate, "bemRotate"},
        {TBlockEditMode::bemSegment, "bemSegment"},
        {TBlockEditMode::bemResizeAndRotate, "bemResizeAndRotate"},
    };
    for (const auto& [mode, name] : modes) {
        editor.setBlockEditMode(mode);
        if (!save(editor, QDir(QString::fromLocal8Bit(argv[2])), QStringLiteral("editor-%1.png").arg(name)))
            return 1;
    }

    // The hot arrows, with the mouse resting on the focused block's right-bottom arrow, which is
    // drawn beside the corner on its outward side.
    editor.setBlockEditMode(TBlockEditMode::bemResize);
    editor.setHotArrow(true);
    const QPointF corner = polygon->ownToWorldPoint(QPointF(polygon->Width(), polygon->Height()));
    const QPoint beside(editor.GripSize() / 2, editor.GripSize() / 2);
    QTest::mouseMove(editor.viewport(), editor.WorldToClient(corner.x(), corner.y()) + beside);
    const BlockPoint* grip = polygon->point(QStringLiteral("rightbottom"));
    if (!grip || !QTest::qWaitFor([grip] { return grip->hot; }))
        std::fprintf(stderr, "the right-bottom grip did not turn hot under the mouse\n");
    return save(editor, QDir(QString::fromLocal8Bit(argv[2])), QStringLiteral("editor-HotArrow.png")) ? 0 : 1;
}
