#pragma once

#include <QString>

namespace kalvora::print {

// An error that ends a print or preview run; the run's clean-up has already happened when the
// caller sees it.
struct RunError {
    QString message;
    bool verification = false; // barcode verification stopped the run
};

} // namespace kalvora::print
