#pragma once

#include "encoders/linear/TAnaBarkod.h"

#include <optional>

// UPC-A and UPC-E (number systems 0 and 1).
namespace kalvora::encoders {

class TBarkodUPCA : public TAnaBarkod {
public:
    TBarkodUPCA();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;

protected:
    int FixedModuleCount() const override { return 113; }
};

class TBarkodUPCE0 : public TAnaBarkod {
public:
    TBarkodUPCE0();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;

protected:
    // One more than the 66 modules drawn.
    int FixedModuleCount() const override { return 67; }
};

// The six UPC-E data digits of a 12-digit UPC-A number by the first zero-suppression rule
// that applies; none when no rule does.
std::optional<std::string> SuppressZeros(std::string_view upcA);

} // namespace kalvora::encoders
