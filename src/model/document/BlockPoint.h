#pragma once

#include "model/document/PointTypes.h"
#include "model/document/Schema.h"

#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace kalvora {

class Block;

// A named control point of a block, in the block's own coordinates.
class BlockPoint : public Persistent {
public:
    double X = 0;
    double Y = 0;
    QString Name;
    PointAlign Align = PointAlign::paScale;
    PointKind Kind = PointKind::pkLeft;
    std::uint32_t Style = 0; // PointStyle bits
    MoveStyle Move = MoveStyle::msFree;
    bool Enabled = true;
    QString CenterPointName;
    // The connections as written: "block=point" entries joined by commas. Regenerated whenever
    // the live connections change, otherwise kept as read.
    QString ConnectedPointsList;

    // Run-time state.
    Block* owner = nullptr;
    BlockPoint* centre = nullptr;         // resolved from CenterPointName
    std::vector<BlockPoint*> connections; // points of other blocks attached here
    BlockPoint* attachedTo = nullptr;     // the snap point holding this point
    bool highlighted = false;
    bool hot = false; // the mouse hovers this grip
    float savedX = 0, savedY = 0;

    QPointF pos() const { return {X, Y}; }
    bool isSnapPoint() const { return Kind == PointKind::pkSnapPoint || Kind == PointKind::pkBlockSnapPoint; }
    bool connectable() const { return Style & psConnect; }

    void connect(BlockPoint& other); // attach `other` to this snap point
    void disconnect(BlockPoint& other);
    void detachAll(); // drops every live connection both ways
    void updateConnectedPointsList();

    // Copies name, coordinates, kind, style, move style, centre name, align and enabled.
    void assign(const BlockPoint& other);

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// The points of one block, in order. Owns its points; their addresses stay put.
class BlockPoints {
public:
    explicit BlockPoints(Block* owner) : m_owner(owner) {}
    BlockPoints(const BlockPoints&) = delete;
    BlockPoints& operator=(const BlockPoints&) = delete;
    ~BlockPoints();

    int count() const { return int(m_points.size()); }
    BlockPoint& operator[](int i) { return *m_points[std::size_t(i)]; }
    const BlockPoint& operator[](int i) const { return *m_points[std::size_t(i)]; }
    auto begin() const { return m_points.begin(); }
    auto end() const { return m_points.end(); }

    // Appends a point; an empty name is replaced by "BlockPoint" and a number unique in this
    // collection.
    BlockPoint& add(PointKind kind, double x, double y, PointAlign align = PointAlign::paScale,
                    const QString& name = {});
    BlockPoint& addItem(); // an unnamed pkLeft point at (0, 0), for the file reader
    void clear();

    // The first point of that name, letter case ignored.
    BlockPoint* find(const QString& name) const;
    // The last point of that kind.
    BlockPoint* findKind(PointKind kind) const;

private:
    Block* m_owner;
    std::vector<std::unique_ptr<BlockPoint>> m_points;
    int m_nextNumber = 1;
};

} // namespace kalvora
