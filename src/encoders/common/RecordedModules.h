#pragma once

#include "encoders/common/ModuleSink.h"

#include <vector>

namespace kalvora::encoders {

// The modules an encoder sent, kept to be sent again: a block that draws the same symbol once
// for a capture and once on the page encodes it once.
class RecordedModules : public ModuleSink {
public:
    void fillModule(double x, double y, double side) override { modules_.push_back({x, y, side}); }

    void replay(ModuleSink& sink) const
    {
        for (const Module& m : modules_)
            sink.fillModule(m.x, m.y, m.side);
    }

private:
    struct Module {
        double x, y, side;
    };
    std::vector<Module> modules_;
};

} // namespace kalvora::encoders
