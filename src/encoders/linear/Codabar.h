#pragma once

#include "encoders/linear/TAnaBarkod.h"

// Codabar (EN 798) with wide elements two modules wide. The value carries its own start and
// stop characters A-D; the stop is required, the start is not checked.
namespace kalvora::encoders {

class TBarkodCodabar : public TAnaBarkod {
public:
    TBarkodCodabar();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;
};

} // namespace kalvora::encoders
