#pragma once

#include <QTreeWidget>

#include <functional>

class QMimeData;

namespace kalvora::app {

// A read-only palette tree: pulling an entry with the mouse starts a copy drag of what
// `dragData` makes of the selected entry's text; nothing starts when it makes nothing.
class PaletteTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit PaletteTree(QWidget* parent = nullptr);

    // The drag's data for an entry's text (owned by the caller), or null.
    std::function<QMimeData*(const QString& entry)> dragData;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

} // namespace kalvora::app
