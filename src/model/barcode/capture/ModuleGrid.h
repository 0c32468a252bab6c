#pragma once

#include "encoders/common/ModuleSink.h"
#include "model/barcode/capture/DrawnSymbol.h"

#include <vector>

namespace kalvora {

// Takes the dark modules a two-dimensional encoder sends and makes them one symbol: a matrix
// from the top-left dark module (every symbol it serves has dark modules on all four edges).
class ModuleGrid : public encoders::ModuleSink {
public:
    void fillModule(double x, double y, double side) override;

    // The modules as a symbol; with no module at all (the data did not fit) it has none either.
    DrawnSymbol symbol(const QString& symbology, const QString& content) const;

private:
    struct Module {
        double x, y, side;
    };
    std::vector<Module> modules_;
};

} // namespace kalvora
