#pragma once

namespace kalvora::encoders {

// Receives the dark modules of a 2D symbol as squares in the caller's coordinate space
// (x to the right, y downwards). The Qt drawing layer fills them with a brush; tests record them.
class ModuleSink {
public:
    virtual ~ModuleSink() = default;
    virtual void fillModule(double x, double y, double side) = 0;
};

} // namespace kalvora::encoders
