/*
 * Builds the point lists the construction test compares, index by index, with each class's Points.
 * The pieces are joined with operator+, so the order they are joined in must match the order the
 * block holds its points.
 */
#include "ExpectedPoints.h"

namespace kalvora::test {

// Takes the left list by value and appends b to that copy, so neither argument is changed.
PointList operator+(PointList a, const PointList& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

PointList standardPoints()
{
    using K = PointKind;
    const PointAlign top = PointAlign::paTop;
    // The eight edge points, then four unnamed rotate corners, then the rotate handle above the
    // top edge (y -0.2) and the rotate centre.
    return {
        {"lefttop", K::pkLeftTop, 0, 0},         {"top", K::pkTop, 0.5, 0},
        {"righttop", K::pkRightTop, 1, 0},       {"right", K::pkRight, 1, 0.5},
        {"rightbottom", K::pkRightBottom, 1, 1}, {"bottom", K::pkBottom, 0.5, 1},
        {"leftbottom", K::pkLeftBottom, 0, 1},   {"left", K::pkLeft, 0, 0.5},
        {nullptr, K::pkRotateLeftTop, 0, 0},     {nullptr, K::pkRotateRightTop, 1, 0},
        {nullptr, K::pkRotateRightBottom, 1, 1}, {nullptr, K::pkRotateLeftBottom, 0, 1},
        {"rotate", K::pkRotate, 0.5, -0.2, top}, {"rotatecenter", K::pkRotateCenter, 0.5, 0.5},
    };
}

PointList commonSnapPoints()
{
    using K = PointKind;
    return {{nullptr, K::pkSnapPoint, 0, 0.5},
            {nullptr, K::pkSnapPoint, 0.5, 0},
            {nullptr, K::pkSnapPoint, 1, 0.5},
            {nullptr, K::pkSnapPoint, 0.5, 1},
            {nullptr, K::pkBlockSnapPoint, 0.5, 0.5}};
}

PointList blockSnapPoint()
{
    return {{nullptr, PointKind::pkBlockSnapPoint, 0.5, 0.5}};
}

} // namespace kalvora::test
