#pragma once

#include "encoders/linear/TAnaBarkod.h"

// The 2-digit and 5-digit add-on symbols, drawn on their own with the text above the bars.
namespace kalvora::encoders {

class TbarkodUPC2Digit : public TAnaBarkod {
public:
    TbarkodUPC2Digit();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;
};

class TbarkodUP52Digit : public TbarkodUPC2Digit {
public:
    bool Encode(std::string& pattern) override;
};

} // namespace kalvora::encoders
