/*
 * Implements the palette trees' drag start: a read-only, header-less tree that only offers drags
 * and asks its `dragData` callback for the data of the current entry.
 */
#include "designer/palette/PaletteTree.h"

#include <QDrag>
#include <QMimeData>

namespace kalvora::app {

PaletteTree::PaletteTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void PaletteTree::startDrag(Qt::DropActions)
{
    const QTreeWidgetItem* item = currentItem();
    // No current item, no callback or a null result all end the drag before it starts.
    QMimeData* data = item && dragData ? dragData(item->text(0)) : nullptr;
    if (!data)
        return;
    // The QDrag is parented to the tree and takes the mime data, and exec blocks until the drop
    // ends, offering a copy only.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

} // namespace kalvora::app
