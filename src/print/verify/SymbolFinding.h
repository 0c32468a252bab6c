#pragma once

#include <QString>

namespace kalvora::print {

// One rule a symbol breaks; a warning lets the label print.
struct SymbolFinding {
    QString rule;
    bool stops = true;
};

} // namespace kalvora::print
