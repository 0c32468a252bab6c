#pragma once

#include "encoders/linear/TAnaBarkod.h"

// Code 39, standard set or full ASCII, without check character. Its pattern is an element
// string; a wide element is XBoyut x Ratio.
namespace kalvora::encoders {

class TBarkodCode39 : public TAnaBarkod {
public:
    enum class Tipler { tStandart, tExtended };

    TBarkodCode39();
    Tipler Tipi = Tipler::tStandart;

    bool Encode(std::string& pattern) override;
    PatternForm Form() const override { return PatternForm::Elements; }
    double ModuleCount(const std::string& pattern) const override;
    LinearLayout Layout(const std::string& pattern) const override;
};

class TBarkodCode39Ext : public TBarkodCode39 {
public:
    TBarkodCode39Ext() { Tipi = Tipler::tExtended; }
};

} // namespace kalvora::encoders
