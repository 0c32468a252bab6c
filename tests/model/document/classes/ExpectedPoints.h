#pragma once

// The points a class is expected to carry at construction.

#include "model/document/PointTypes.h"

#include <vector>

namespace kalvora::test {

struct PointSpec {
    const char* name; // nullptr: an automatic "BlockPoint" name
    PointKind kind;
    double x;
    double y;
    PointAlign align = PointAlign::paScale;
    MoveStyle move = MoveStyle::msFree;
    bool connect = false;
    bool enabled = true;
    const char* centre = "";
};
using PointList = std::vector<PointSpec>;

PointList operator+(PointList a, const PointList& b);

// The 14 points every block is built with.
PointList standardPoints();
// Four snap points at the side midpoints and a block snap point at the centre.
PointList commonSnapPoints();
PointList blockSnapPoint();

} // namespace kalvora::test
