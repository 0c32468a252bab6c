#pragma once

#include "model/document/Block.h"

#include <QPolygonF>

namespace kalvora {

// A shape drawn through free vertices, the points whose names contain "vertex", in point order.
class VertexShape : public Block {
public:
    VertexShape();

    // Appends a connectable free vertex named "vertex" and the point count after the addition.
    BlockPoint& addVertex(double x, double y);
    QPolygonF vertices() const;

    // The outline through the vertices, in own coordinates.
    virtual QPainterPath outlinePath() const = 0;
    // Closed shapes are filled over (0, 0, Width, Height) and hit inside as well.
    virtual bool isClosed() const = 0;

    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

protected:
    // Vertex editing: the block is focused and the editor edits segments.
    bool inVertexEditing() const;
    // The dotted grey line through the vertices that vertex editing shows under a Bézier.
    void drawControlPolygon(QPainter& painter) const;
};

class Polygon : public VertexShape {
public:
    QPainterPath outlinePath() const override;
    bool isClosed() const override { return true; }
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class Polyline : public VertexShape {
public:
    QPainterPath outlinePath() const override;
    bool isClosed() const override { return false; }
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class Spline : public VertexShape {
public:
    QPainterPath outlinePath() const override;
    bool isClosed() const override { return false; }
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class FillSpline : public VertexShape {
public:
    QPainterPath outlinePath() const override;
    bool isClosed() const override { return true; }
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class FillBezier : public VertexShape {
public:
    QPainterPath outlinePath() const override;
    bool isClosed() const override { return true; }
    void Draw(QPainter& painter) override;
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
