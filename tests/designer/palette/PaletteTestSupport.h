#pragma once

// Pulling a palette entry with the mouse and dropping what it carries on the label.

#include <QPoint>

#include <memory>

class QMimeData;
class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace kalvora {
class TBlockEditor;
} // namespace kalvora

namespace kalvora::app::testing {

// The entry of `tree` that reads `text`, at any depth; null when there is none.
QTreeWidgetItem* findEntry(QTreeWidget& tree, const QString& text);

// Presses `item` and pulls it sideways as a person would, so the tree's own drag code runs. On a
// display without drag and drop (offscreen) Qt's drag returns at once and leaves its QDrag
// behind: the data it carried is handed back (a copy); null when the tree started no drag.
std::unique_ptr<QMimeData> pullEntry(QTreeWidget& tree, QTreeWidgetItem* item);

// Drags `mime` into the editor, moves it to `client` (viewport coordinates) and drops it there
// through real drag events; false when the editor refused the drag.
bool dropOnEditor(TBlockEditor& editor, const QMimeData& mime, QPoint client);

} // namespace kalvora::app::testing
