#pragma once

#include "document/Block.h"

namespace kalvora {

// A shape drawn through free vertices, the points whose names contain "vertex", in point order.
class VertexShape : public Block {
public:
    VertexShape();

    // Appends a connectable free vertex named "vertex" and the point count after the addition.
    BlockPoint& addVertex(double x, double y);
};

class Polygon : public VertexShape {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class Polyline : public VertexShape {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class Spline : public VertexShape {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class FillSpline : public VertexShape {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

class FillBezier : public VertexShape {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
