#pragma once

#include "encoders/linear/TAnaBarkod.h"

// Code 11 with its two check characters C and K.
namespace kalvora::encoders {

class Tbarkodcode11 : public TAnaBarkod {
public:
    Tbarkodcode11();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;
};

// The check character over `text` ('-' counts 10) with weights 1..maxWeight from the right.
char Code11Check(std::string_view text, int maxWeight);

} // namespace kalvora::encoders
