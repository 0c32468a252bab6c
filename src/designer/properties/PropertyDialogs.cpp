/*
 * Maps a block's class to its property dialog and runs that dialog against the editor.
 * makePropertyDialog builds the dialog for a DialogKind, place positions it beside the label, and
 * editBlockProperties picks the target block, runs PropertyDialog::edit with an undo hook and
 * repaints. The dialog exists only for the duration of the call, owned by a unique_ptr.
 */
#include "designer/properties/PropertyDialogs.h"

#include "designer/barcode/DataMatrixProperties.h"
#include "designer/barcode/Gs1DataMatrixProperties.h"
#include "designer/barcode/Pdf417Properties.h"
#include "designer/barcode/QrCodeProperties.h"
#include "designer/barcode/LinearBarcodeProperties.h"
#include "designer/barcode/NewBarcodeProperties.h"
#include "designer/properties/CurvedTextProperties.h"
#include "designer/properties/GeneralProperties.h"
#include "designer/properties/PropertyDialogPlacement.h"
#include "designer/properties/PictureProperties.h"
#include "designer/properties/RectProperties.h"
#include "designer/properties/StretchTextProperties.h"
#include "designer/properties/SymbolProperties.h"
#include "designer/richtext/RichTextEditor.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QScreen>

namespace kalvora::properties {

std::unique_ptr<PropertyDialog> makePropertyDialog(DialogKind kind, const SourceHooks& hooks, QWidget* parent)
{
    switch (kind) {
    case DialogKind::General: return std::make_unique<GeneralProperties>(parent);
    case DialogKind::Rect: return std::make_unique<RectProperties>(RectProperties::Shape::Rect, hooks, parent);
    case DialogKind::RoundRect:
        return std::make_unique<RectProperties>(RectProperties::Shape::RoundRect, hooks, parent);
    case DialogKind::Ellipse: return std::make_unique<RectProperties>(RectProperties::Shape::Ellipse, hooks, parent);
    case DialogKind::StretchText: return std::make_unique<StretchTextProperties>(hooks, parent);
    case DialogKind::BezierText:
        return std::make_unique<CurvedTextProperties>(CurvedTextProperties::Curve::Arch, hooks, parent);
    case DialogKind::CurvedText:
        return std::make_unique<CurvedTextProperties>(CurvedTextProperties::Curve::Bezier, hooks, parent);
    case DialogKind::Symbol: return std::make_unique<SymbolProperties>(parent);
    case DialogKind::Picture: return std::make_unique<PictureProperties>(parent);
    case DialogKind::RichText: return std::make_unique<richtext::TForm5>(parent);
    case DialogKind::DataMatrix: return std::make_unique<dialogs::DataMatrixProperties>(hooks, parent);
    case DialogKind::Gs1DataMatrix: return std::make_unique<dialogs::Gs1DataMatrixProperties>(hooks, parent);
    case DialogKind::QrCode: return std::make_unique<dialogs::QrCodeProperties>(hooks, parent);
    case DialogKind::Pdf417: return std::make_unique<dialogs::Pdf417Properties>(hooks, parent);
    case DialogKind::NewBarcode: return std::make_unique<dialogs::NewBarcodeProperties>(hooks, parent);
    case DialogKind::Barcode1D: return std::make_unique<dialogs::LinearBarcodeProperties>(hooks, parent);
    // Unlisted kinds yield null, and editBlockProperties then returns false without opening
    // anything.
    default: return nullptr;
    }
}

namespace {

void place(QWidget& dialog, const TBlockEditor& editor)
{
    // adjustSize runs first, so width() below is the laid-out width that the right-edge clamp
    // uses.
    dialog.adjustSize();
    const BlockDocument* doc = editor.document();
    const QScreen* screen = editor.screen();
    // The label width passed is the paper's width in the document unit. Without a screen, the
    // width becomes 1 << 20 (1048576) pixels, which effectively lifts the clamp so only the offset
    // applies.
    dialog.move(propertyDialogPosition(editor.mapToGlobal(QPoint(0, 0)), doc->Paper().Width, doc->unitType(),
                                       editor.Scale(), editor.logicalDpiX(), dialog.width(),
                                       screen ? screen->geometry().width() : 1 << 20));
}

} // namespace

bool editBlockProperties(TBlockEditor& editor, const SourceHooks& hooks)
{
    BlockDocument* doc = editor.document();
    if (!doc || editor.SelectedCount() == 0)
        return false;
    // The dialog kind comes from the first selected block only, even when several blocks are
    // selected.
    Block* first = editor.Selected(0);
    const DialogKind kind = dialogKindOf(first->className());
    // For kinds that edit the focused block, the focused block is used when one exists; otherwise
    // the first selected block is edited.
    Block* target = editsFocusedBlock(kind) && editor.FocusedBlock() ? editor.FocusedBlock() : first;
    // The unique_ptr deletes the dialog on every return path below.
    const std::unique_ptr<PropertyDialog> dialog = makePropertyDialog(kind, hooks, editor.window());
    if (!dialog)
        return false;
    place(*dialog, editor);
    // SaveUndo runs only after the user confirms and just before apply, so a cancelled dialog
    // leaves no undo step.
    if (!dialog->edit(*target, &doc->Paper(), [&editor] { editor.SaveUndo(); }))
        return false;
    // The repaint happens only after a confirmed edit.
    editor.RepaintAll();
    return true;
}

} // namespace kalvora::properties
