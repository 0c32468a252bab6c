#pragma once

#include "model/document/Block.h"
#include "model/document/InsertMode.h"

#include <QPolygonF>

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
    // The block an insert tool creates, with what the tool sets on it; null for a tool that
    // creates none.
    std::function<std::unique_ptr<Block>(TBlockInsertMode)> newBlock;
};

// What the Root keeps while the user works on the label: the armed tool, the press and current
// points of a rubber band or an insert tool (snapped), the points an insert tool collected.
struct RootToolState {
    TBlockInsertMode tool = TBlockInsertMode::bimSelect;
    const ClassInfo* insertClass = nullptr;
    float pressX = 0, pressY = 0;
    float currentX = 0, currentY = 0;
    bool rubberBand = false;
    bool drawing = false;
    QPolygonF points;
    float boxMinX = 16777215, boxMinY = 16777215;
    float boxMaxX = -16777215, boxMaxY = -16777215;
    Block* inserting = nullptr;

    QPointF press() const { return {pressX, pressY}; }
    QPointF current() const { return {currentX, currentY}; }
    void resetBox()
    {
        boxMinX = boxMinY = 16777215;
        boxMaxX = boxMaxY = -16777215;
    }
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

    // Mouse input in world coordinates, routed to the block it concerns; a press answers the block
    // that took it (null when the Root kept it).
    Block* routeMouseDown(const MouseInput& m);
    void routeMouseMove(const MouseInput& m);
    void routeMouseUp(const MouseInput& m);
    // The topmost block under a world point that may take a press: never a group member.
    Block* blockAt(QPointF world);
    // Selects every block whose bounds lie inside the world rectangle; the last one is focused.
    void selectInside(const QRectF& world);
    void SelectAll();
    // Drops the shape an insert tool has begun: the collected points, and the block a class or
    // image tool placed at the press.
    void dropInsertShape();

    RootToolState toolState;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

private:
    void broadcast(Block& block, Notification& n);
    Block* captured();
    void startRubberBand(QPointF world);
    void dragRubberBand(QPointF world);
    void finishRubberBand();
    QRectF rubberBandRect() const;
    void paintToolFeedback(QPainter& painter);
    // Half an inch in the document's unit: the square a plain click stands for.
    double clickSide() const;
    UnitType documentUnit() const;
    // The insert tools (RootInsert.cpp).
    bool insertToolArmed() const;
    void pressInsert(const MouseInput& m);
    void dragInsert(QPointF world);
    void finishInsert();
    void endPointShape();
    Block* addToolBlock();
    void placeNewBlock(Block& block);
    void focusNewBlock(Block& block);
    void updateBox();
    QRectF toolRect() const;
    QRectF previewBounds() const;
    void paintInsertPreview(QPainter& painter);
    void addSnapPoint(Block& focused, QPointF world);
    void callHook(Notification& n);
};

} // namespace kalvora
