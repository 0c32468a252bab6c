#pragma once

#include "encoders/linear/TAnaBarkod.h"

// The 2 of 5 family (ISO/IEC 16390 digit table): Standard (Industrial) 2 of 5, Interleaved
// 2 of 5 and ITF-14 with its bearer frame.
namespace kalvora::encoders {

class TBarkodStandard2of5 : public TAnaBarkod {
public:
    TBarkodStandard2of5();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;
};

class TbarkodInterleaved2of5 : public TAnaBarkod {
public:
    TbarkodInterleaved2of5();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;
};

class TBarkodITF14 : public TAnaBarkod {
public:
    TBarkodITF14();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;
};

// Appends the digit pairs of an even number of digits, the first of each pair as bars and the
// second as spaces, narrow one module and wide two.
void AppendInterleavedPairs(std::string& out, std::string_view digits);

} // namespace kalvora::encoders
