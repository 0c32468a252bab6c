#pragma once

#include "encoders/linear/TAnaBarkod.h"

// EAN-13, EAN-8 and their JAN forms (which only add the 49/45 prefix test).
namespace kalvora::encoders {

class TBarkodEAN13 : public TAnaBarkod {
public:
    TBarkodEAN13();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;

protected:
    int FixedModuleCount() const override { return 104; }
    bool jan_ = false;
};

class TBarkodJAN13 : public TBarkodEAN13 {
public:
    TBarkodJAN13() { jan_ = true; }
};

class TBarkodEAN8 : public TAnaBarkod {
public:
    TBarkodEAN8();
    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;

protected:
    int FixedModuleCount() const override { return 67; }
    bool jan_ = false;
};

class TBarkodJAN8 : public TBarkodEAN8 {
public:
    TBarkodJAN8();
};

// The length, prefix and digit tests shared by the four: a value of `length` or
// `length - 1` characters passes.
bool CheckRetailValue(const std::string& kod, std::size_t length, bool jan, std::string_view& failure);

} // namespace kalvora::encoders
