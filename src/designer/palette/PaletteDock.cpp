#include "designer/palette/PaletteDock.h"

#include "designer/data/DataTexts.h"
#include "designer/data/FieldTree.h"
#include "designer/palette/PaletteEntries.h"
#include "designer/palette/PaletteTree.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockDrag.h"
#include "surface/BlockEditor.h"

#include <QEvent>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

namespace kalvora::app {

namespace {

QMimeData* dragOf(std::unique_ptr<Block> block, UnitType unit, bool fromFieldList)
{
    if (!block)
        return nullptr;
    TBlockDrag drag;
    drag.block = std::move(block);
    drag.unit = unit;
    drag.fromFieldList = fromFieldList;
    return blockDragMimeData(drag);
}

QMimeData* entryDrag(const TBlockEditor& editor, const QString& entry)
{
    if (!editor.document())
        return nullptr;
    return dragOf(paletteBlock(entry, editor.unitType()), editor.unitType(), false);
}

// Only the fields of the design's source drag: never the root or the hints.
QMimeData* fieldDrag(const TBlockEditor& editor, const QString& entry)
{
    const BlockDocument* doc = editor.document();
    if (!doc || !doc->Paper().Alanlar.lines.contains(entry, Qt::CaseInsensitive))
        return nullptr;
    return dragOf(fieldBlock(entry, editor.unitType()), editor.unitType(), true);
}

void fill(PaletteTree& tree, std::span<const PaletteBranch> branches)
{
    for (const PaletteBranch& branch : branches) {
        auto* top = new QTreeWidgetItem(&tree, {branch.title});
        for (const QString& entry : branch.entries)
            new QTreeWidgetItem(top, {entry});
    }
}

} // namespace

PaletteDock::PaletteDock(TBlockEditor& editor, FieldTree& fields, QMainWindow& window)
    : QDockWidget(&window), m_editor(editor)
{
    setObjectName(QStringLiteral("nesnelerDock"));
    setWindowTitle(QStringLiteral("Nesneler"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setTitleBarWidget(new QWidget(this));
    m_pages = new QTabWidget(this);
    // All three page tabs stay in sight at the default width, their captions shortened if need be.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideRight);
    m_barcodes = fixedTree(QStringLiteral("Barkodlar"), false);
    m_presets = fixedTree(QStringLiteral("Hazır Nesneler"), true);
    m_pages->addTab(&fields, datatexts::TreeTitle);
    for (int page = 0; page < m_pages->count(); ++page)
        m_pages->setTabToolTip(page, m_pages->tabText(page));
    setWidget(m_pages);
    connectDrags(fields);
    window.addDockWidget(Qt::LeftDockWidgetArea, this);
    window.installEventFilter(this);
}

PaletteTree* PaletteDock::fixedTree(const QString& title, bool presets)
{
    auto* tree = new PaletteTree(m_pages);
    tree->setAccessibleName(title);
    fill(*tree, presets ? presetBranches() : barcodeBranches());
    tree->expandAll();
    if (presets) {
        // Later: a press that selects an entry finishes on the layout it began on.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            QTimer::singleShot(0, this, [this, item] { openOnlyBranchOf(item); });
        });
    }
    m_pages->addTab(tree, title);
    return tree;
}

void PaletteDock::connectDrags(FieldTree& fields)
{
    const auto entries = [this](const QString& entry) { return entryDrag(m_editor, entry); };
    m_barcodes->dragData = entries;
    m_presets->dragData = entries;
    fields.dragData = [this](const QString& entry) { return fieldDrag(m_editor, entry); };
}

// Selecting an entry of "Hazır Nesneler" opens its branch and closes the others.
void PaletteDock::openOnlyBranchOf(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QTreeWidgetItem* branch = item->parent() ? item->parent() : item;
    for (int i = 0; i < m_presets->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_presets->topLevelItem(i);
        top->setExpanded(top == branch);
    }
}

void PaletteDock::expandFirstBranches()
{
    for (PaletteTree* tree : {m_barcodes, m_presets}) {
        tree->setUpdatesEnabled(false);
        tree->expandRecursively(tree->model()->index(0, 0));
        tree->setUpdatesEnabled(true);
    }
}

void PaletteDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    expandFirstBranches();
}

// The splitter between the palettes and the label belongs to the main window itself: a press
// on the window and its release bracket a move. The window lays out the last move after the
// release, so the width is looked at once that is done.
bool PaletteDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::MouseButtonPress)
        m_widthAtPress = width();
    if (watched == parent() && event->type() == QEvent::MouseButtonRelease && m_widthAtPress >= 0)
        QMetaObject::invokeMethod(this, &PaletteDock::reportMovedWidth, Qt::QueuedConnection);
    return QDockWidget::eventFilter(watched, event);
}

void PaletteDock::reportMovedWidth()
{
    if (width() != m_widthAtPress && isVisible())
        emit widthMoved(width());
    m_widthAtPress = -1;
}

} // namespace kalvora::app
