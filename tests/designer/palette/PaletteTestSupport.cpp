/*
 * Drives a tree's own drag code with synthetic mouse events and replays the carried MIME data on
 * the editor as drag enter, move and drop events. pullEntry presses, moves and releases, then
 * finds the QDrag the tree left behind as a child and returns a copy of its data. dropOnEditor
 * takes that copy and reports whether the editor accepted the drop.
 */
#include "PaletteTestSupport.h"

#include "surface/BlockEditor.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

namespace kalvora::app::testing {

QTreeWidgetItem* findEntry(QTreeWidget& tree, const QString& text)
{
    // MatchRecursive searches child entries too; when several entries match, the first one found
    // is returned.
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

namespace {

void moveHeld(QWidget* target, QPoint at)
{
    // The event's button is NoButton while the held buttons are LeftButton, matching a real move
    // made during a press.
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
}

std::unique_ptr<QMimeData> copyOf(const QMimeData& mime)
{
    // The data is copied format by format so the result outlives the QDrag that owns the original.
    auto copy = std::make_unique<QMimeData>();
    for (const QString& format : mime.formats())
        copy->setData(format, mime.data(format));
    return copy;
}

} // namespace

std::unique_ptr<QMimeData> pullEntry(QTreeWidget& tree, QTreeWidgetItem* item)
{
    // Deleting the drags left by earlier pulls first means findChild below can only find this
    // pull's drag.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // drags of earlier pulls
    tree.scrollToItem(item);
    QWidget* viewport = tree.viewport();
    const QPoint start = tree.visualItemRect(item).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // Each step is 5 px past the start-drag distance, so the first move already starts the drag.
    const int step = QApplication::startDragDistance() + 5;
    for (int i = 1; i <= 3; ++i)
        moveHeld(viewport, start + QPoint(i * step, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(3 * step, 0));
    const QDrag* drag = tree.findChild<QDrag*>();
    return drag && drag->mimeData() ? copyOf(*drag->mimeData()) : nullptr;
}

bool dropOnEditor(TBlockEditor& editor, const QMimeData& mime, QPoint client)
{
    QWidget* viewport = editor.viewport();
    // Enter arrives 30 px up and to the left of the target, so the following move really moves.
    QDragEnterEvent enter(client - QPoint(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    // A refused enter stops here, just as Qt would send no move or drop after it.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(client, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(client, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

} // namespace kalvora::app::testing
