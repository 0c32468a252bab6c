#pragma once

// The notifications a block sends up to the Root, which handles them as a block, passes them down
// the whole tree (each block, then its children in list order) and finally calls the view's
// callback for the code.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace kalvora {

class Block;
class BlockPoint;

enum class NotifyCode : int {
    RepaintAll = 0,
    RepaintRect = 1,
    Unselect = 4,
    Demote = 5,
    SetCursor = 6,
    SnapDragOver = 7,
    SnapDrop = 8,
    SnapTakeOff = 9,
    QueryFocused = 10,
    QueryGraphics = 11,
    QueryRoot = 12,
    RubberBandSelect = 13,
    DrawSelections = 14,
    MoveSelected = 15,
    FindByName = 16,
    AfterLoad = 17,
    CollectSelected = 18,
    EditText = 19,
    EditImage = 20,
    FocusChanged = 21,
    BlockAdded = 22,
    BlockInserted = 23,
    GripRect = 24,
    DrawGrip = 25,
    DrawGripAlt = 26,
    SaveUndo = 27,
};

struct Notification {
    NotifyCode code;
    Block* sender = nullptr;

    // Arguments, by code.
    QRectF rect;                 // RepaintRect, RubberBandSelect (world)
    QPointF delta;               // MoveSelected
    QString text;                // FindByName
    BlockPoint* point = nullptr; // SnapDragOver/Drop/TakeOff, GripRect, DrawGrip
    QPainter* painter = nullptr; // DrawSelections, DrawGrip
    int cursor = 0;              // SetCursor

    // Results, by code.
    bool answered = false;        // a query stops at the first block that answers
    Block* found = nullptr;       // QueryFocused, QueryRoot, FindByName
    QPainter* graphics = nullptr; // QueryGraphics
    std::vector<Block*> blocks;   // CollectSelected
    QRectF gripRect;              // GripRect

    Notification(NotifyCode c, Block* s) : code(c), sender(s) {}
};

} // namespace kalvora
