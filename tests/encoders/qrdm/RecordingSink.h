#pragma once
// A module sink that keeps what it is sent, and turns it back into a grid.

#include "encoders/common/BitMatrix.h"
#include "encoders/common/ModuleSink.h"

#include <cmath>
#include <vector>

namespace kalvora::testing {

struct Square {
    double x, y, side;
};

class RecordingSink : public encoders::ModuleSink {
public:
    void fillModule(double x, double y, double side) override { squares.push_back({x, y, side}); }

    // The squares as a grid of cols x rows modules of the given side (dark where a square lies).
    encoders::BitMatrix grid(int cols, int rows, double side) const
    {
        encoders::BitMatrix m(cols, rows);
        for (const Square& s : squares)
            m.set(int(std::lround(s.x / side)), int(std::lround(s.y / side)), true);
        return m;
    }

    std::vector<Square> squares;
};

} // namespace kalvora::testing
