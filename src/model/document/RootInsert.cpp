// The insert tools on the Root. A press on empty label space starts the armed tool; the Root
// collects the drag, the clicked points or the freehand samples, draws a dotted green preview and
// creates the tool's block through the `newBlock` hook (or the insert class for the class tool).

#include "model/document/PaperOptions.h"
#include "model/document/Root.h"
#include "model/document/ViewMetrics.h"
#include "model/shapes/CurvePaths.h"
#include "model/shapes/VertexShape.h"

#include <QPainter>

#include <cmath>

namespace kalvora {

namespace {

using Tool = TBlockInsertMode;

enum class Gesture { Drag, PointByPoint, Freehand, AtPress };

Gesture gestureOf(Tool tool)
{
    switch (tool) {
    case Tool::bimInsertPolygon:
    case Tool::bimInsertPolyline:
    case Tool::bimInsertBezier:
    case Tool::bimInsertFillBezier: return Gesture::PointByPoint;
    case Tool::bimInsertSpline:
    case Tool::bimInsertFillSpline: return Gesture::Freehand;
    case Tool::bimInsertBlockClass:
    case Tool::bimInsertImage: return Gesture::AtPress;
    default: return Gesture::Drag;
    }
}

bool isBezierTool(Tool tool)
{
    return tool == Tool::bimInsertBezier || tool == Tool::bimInsertFillBezier;
}

// A Bézier chain keeps whole curves: the first point and three more per curve.
qsizetype bezierPointCount(qsizetype n)
{
    return (n - 4) / 3 * 3 + 4;
}

// A freehand stroke stores a point once the mouse is this many pixels away in x or in y.
constexpr double FreehandStepPixels = 20;
constexpr QRgb PreviewColor = 0x9900FF00;
constexpr double SplineTension = 0.5;
// The smallest side an image gets in a millimetre document.
constexpr double LeastImageSide = 10;

// A box flat in one direction gets 1 mm (in the document's unit) that way, from its corner.
QRectF withArea(QRectF box, UnitType unit)
{
    const double least = ConvertLength(UnitType::Millimeter, unit, 1.0);
    if (box.width() <= 0)
        box.setWidth(least);
    if (box.height() <= 0)
        box.setHeight(least);
    return box;
}

void setBox(Block& block, const QRectF& box)
{
    block.SetBounds(box.left(), box.top(), box.width(), box.height(), 0, true);
}

} // namespace

bool Root::insertToolArmed() const
{
    return toolState.tool != Tool::bimSelect && toolState.tool != Tool::bimInsertSnapPoint;
}

// ---- press, move, release

void Root::pressInsert(const MouseInput& m)
{
    RootToolState& s = toolState;
    const Gesture gesture = gestureOf(s.tool);
    const qsizetype ending = isBezierTool(s.tool) ? 4 : 2;
    if (gesture == Gesture::PointByPoint && m.doubleClick && s.points.size() >= ending) {
        endPointShape();
        return;
    }
    const QPointF p(snap(m.pos.x()), snap(m.pos.y()));
    Block* focused = focusedBlock();
    Notification unselect(NotifyCode::Unselect, this);
    dispatch(unselect);
    if (focused) {
        Notification changed(NotifyCode::FocusChanged, this);
        dispatch(changed);
    }
    s.pressX = s.currentX = float(p.x());
    s.pressY = s.currentY = float(p.y());
    s.drawing = true;
    switch (gesture) {
    case Gesture::PointByPoint:
        if (s.points.isEmpty())
            s.points << p; // the fixed first vertex; the next one follows the mouse
        s.points << p;
        break;
    case Gesture::Freehand: s.points = {p}; break;
    case Gesture::AtPress:
        s.inserting = addToolBlock();
        if (s.inserting)
            setBox(*s.inserting, toolRect());
        break;
    case Gesture::Drag: break;
    }
    updateBox();
    Invalidate(previewBounds());
}

void Root::dragInsert(QPointF world)
{
    RootToolState& s = toolState;
    const QPointF p(snap(world.x()), snap(world.y()));
    if (p == s.current())
        return;
    const QRectF before = previewBounds();
    s.currentX = float(p.x());
    s.currentY = float(p.y());
    switch (gestureOf(s.tool)) {
    case Gesture::PointByPoint: s.points.back() = p; break;
    case Gesture::Freehand: {
        const QPointF last = s.points.back();
        const double step = FreehandStepPixels * PixelSize;
        if (std::abs(p.x() - last.x()) > step || std::abs(p.y() - last.y()) > step)
            s.points << p;
        break;
    }
    case Gesture::AtPress:
        if (s.inserting)
            setBox(*s.inserting, toolRect());
        break;
    case Gesture::Drag: break;
    }
    updateBox();
    Invalidate(before.united(previewBounds()));
}

void Root::finishInsert()
{
    RootToolState& s = toolState;
    if (gestureOf(s.tool) == Gesture::PointByPoint)
        return;
    const QRectF before = previewBounds();
    if (s.press() == s.current()) {
        s.currentX = float(s.pressX + clickSide());
        s.currentY = float(s.pressY + clickSide());
    }
    s.drawing = false;
    Block* block = std::exchange(s.inserting, nullptr);
    if (!block)
        block = addToolBlock();
    if (block) {
        placeNewBlock(*block);
        focusNewBlock(*block);
    }
    s.points.clear();
    updateBox();
    Invalidate(before);
    if (block) {
        Notification inserted(NotifyCode::BlockInserted, block);
        dispatch(inserted);
    }
}

// The block of the armed tool, added last to the label after an undo snapshot of the label
// without it; null when the tool creates none.
Block* Root::addToolBlock()
{
    std::unique_ptr<Block> block;
    if (toolState.tool == Tool::bimInsertBlockClass)
        block = toolState.insertClass && toolState.insertClass->create ? toolState.insertClass->create() : nullptr;
    else if (hooks.newBlock)
        block = hooks.newBlock(toolState.tool);
    if (!block)
        return nullptr;
    Notification undo(NotifyCode::SaveUndo, this);
    dispatch(undo);
    Block* raw = block.get();
    AddBlock(std::move(block));
    return raw;
}

void Root::placeNewBlock(Block& block)
{
    const RootToolState& s = toolState;
    if (s.tool == Tool::bimInsertLine) {
        block.SetBounds(s.pressX, s.pressY, block.Width(), block.Height(), 0, true);
        if (BlockPoint* end = block.point(QStringLiteral("end"))) {
            const QPointF own = block.worldToOwn(s.current());
            block.MovePoint(*end, own.x(), own.y());
        }
        return;
    }
    if (gestureOf(s.tool) == Gesture::Freehand) {
        const QRectF box = withArea(s.points.boundingRect(), documentUnit());
        setBox(block, box);
        if (auto* shape = dynamic_cast<VertexShape*>(&block)) {
            for (const QPointF& p : s.points)
                shape->addVertex(p.x() - box.left(), p.y() - box.top());
            block.setEditMode(editMode());
        }
        return;
    }
    QRectF box = toolRect();
    if (s.tool == Tool::bimInsertImage && documentUnit() == UnitType::Millimeter)
        box.setSize(box.size().expandedTo(QSizeF(LeastImageSide, LeastImageSide)));
    setBox(block, box);
}

// Ends a point-by-point shape: the polygon and polyline tools drop the moving last point, the
// Bézier tools keep whole curves. The tool stays armed and no insertion is reported.
void Root::endPointShape()
{
    RootToolState& s = toolState;
    const QRectF before = previewBounds();
    QPolygonF vertices = s.points;
    if (isBezierTool(s.tool))
        vertices.resize(bezierPointCount(vertices.size()));
    else
        vertices.removeLast();
    const QRectF box = withArea(s.points.boundingRect(), documentUnit());
    s.points.clear();
    s.drawing = false;
    updateBox();
    Invalidate(before);
    Block* block = addToolBlock();
    if (!block)
        return;
    setBox(*block, box);
    if (auto* shape = dynamic_cast<VertexShape*>(block)) {
        for (const QPointF& p : vertices)
            shape->addVertex(p.x() - box.left(), p.y() - box.top());
    }
    block->FitToPoints();
    block->setEditMode(editMode());
    focusNewBlock(*block);
    block->Invalidate();
}

void Root::focusNewBlock(Block& block)
{
    Notification unselect(NotifyCode::Unselect, &block);
    dispatch(unselect);
    block.setFlagWord(std::uint16_t((block.FlagWord() & ~BlockFlag::Selected) | BlockFlag::Focused));
    block.Invalidate();
}

void Root::dropInsertShape()
{
    RootToolState& s = toolState;
    if (!s.drawing && s.points.isEmpty())
        return;
    const QRectF before = previewBounds();
    if (s.inserting)
        RemoveBlock(std::exchange(s.inserting, nullptr));
    s.points.clear();
    s.drawing = false;
    updateBox();
    Invalidate(before);
}

void Root::addSnapPoint(Block& focused, QPointF world)
{
    const QPointF own = focused.worldToOwn(world);
    focused.Points.add(PointKind::pkSnapPoint, own.x(), own.y(), PointAlign::paScale, QStringLiteral("snappoint"));
    focused.Invalidate();
}

// ---- geometry and preview

void Root::updateBox()
{
    RootToolState& s = toolState;
    if (s.points.isEmpty()) {
        s.resetBox();
        return;
    }
    const QRectF box = s.points.boundingRect();
    s.boxMinX = float(box.left());
    s.boxMinY = float(box.top());
    s.boxMaxX = float(box.right());
    s.boxMaxY = float(box.bottom());
}

QRectF Root::toolRect() const
{
    return withArea(QRectF(toolState.press(), toolState.current()).normalized(), documentUnit());
}

// What the preview may cover: the drag's rectangle and the points, with room for a spline's swing
// beyond its points and for the block being inserted.
QRectF Root::previewBounds() const
{
    const RootToolState& s = toolState;
    QRectF area = QRectF(s.press(), s.current()).normalized();
    if (!s.points.isEmpty())
        area = area.united(s.points.boundingRect());
    const double swing = 0.2 * std::max(area.width(), area.height());
    area.adjust(-swing, -swing, swing, swing);
    if (s.inserting)
        area = area.united(s.inserting->GetPaintBounds());
    return area;
}

void Root::paintInsertPreview(QPainter& painter)
{
    const RootToolState& s = toolState;
    if (!s.drawing)
        return;
    painter.save();
    painter.setPen(QPen(QColor::fromRgba(PreviewColor), PixelSize, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const QRectF rect = QRectF(s.press(), s.current()).normalized();
    switch (s.tool) {
    case Tool::bimInsertLine: painter.drawLine(s.press(), s.current()); break;
    case Tool::bimInsertEllipse: painter.drawEllipse(rect); break;
    case Tool::bimInsertPolygon: painter.drawPolygon(s.points); break;
    case Tool::bimInsertPolyline: painter.drawPolyline(s.points); break;
    case Tool::bimInsertSpline:
    case Tool::bimInsertFillSpline:
        painter.drawPath(cardinalSpline(s.points, SplineTension, s.tool == Tool::bimInsertFillSpline));
        break;
    case Tool::bimInsertBezier:
    case Tool::bimInsertFillBezier:
        painter.drawPolyline(s.points);
        if (s.points.size() >= 4)
            painter.drawPath(
                bezierChain(s.points.first(bezierPointCount(s.points.size())), s.tool == Tool::bimInsertFillBezier));
        break;
    default: painter.drawRect(rect); break;
    }
    painter.restore();
}

} // namespace kalvora
