#pragma once

#include "model/document/Block.h"

#include <functional>

namespace kalvora {

class PaperOptions;

// The callbacks through which the tree reaches whoever shows it. A plain view sets the first
// three; an editor sets the rest.
struct RootHooks {
    std::function<void()> repaintAll;                             // 0
    std::function<void(const QRectF&)> repaintRect;               // 1 (world)
    std::function<QPainter*()> graphics;                          // 11
    std::function<void(int)> setCursor;                           // 6
    std::function<void(Block&)> editText;                         // 19
    std::function<void(Block&)> editImage;                        // 20
    std::function<void(Block*)> focusChanged;                     // 21
    std::function<void(Block&)> blockAdded;                       // 22
    std::function<void(Block&)> blockInserted;                    // 23
    std::function<void(BlockPoint&, QRectF&)> gripRect;           // 24
    std::function<void(QPainter&, Block&, BlockPoint&)> drawGrip; // 25, 26
    std::function<void()> saveUndo;                               // 27
};

// The container of a label's top-level blocks: no points, no caption, the label's size.
class Root : public Block {
public:
    Root();

    RootHooks hooks;

    // The document sets the label size directly before every paint.
    void setLabelSize(double width, double height) { storeGeometry(0, 0, width, height, 0); }

    void AddBlock(std::unique_ptr<Block> child) override;
    void Paint(QPainter& painter) override;

    // Handles a notification in the tree (blocks first, in tree order), then calls the hook.
    void dispatch(Notification& n);

    // Collects the selected blocks into a new group, last in the list; null when none is selected.
    Block* GroupSelection();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

private:
    void broadcast(Block& block, Notification& n);
    void callHook(Notification& n);
};

} // namespace kalvora
