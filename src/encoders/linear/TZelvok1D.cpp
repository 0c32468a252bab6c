/*
 * Turns Data into Code 128 values with an automatic choice of code sets, then into element widths
 * and a module count for drawing. Code128Walk carries the current set from step to step and emits
 * a switch value only when the set changes. Values, Elements and ModuleCount each rerun the walk
 * on the current Data.
 */
#include "encoders/linear/TZelvok1D.h"

#include "encoders/linear/Code128Table.h"
#include "encoders/linear/DigitRules.h"

namespace kalvora::encoders {

namespace {

// Code 128 values of a text of characters 0-127: code set C only for runs of at least four
// digits (kept while digit pairs follow), A for control characters (and in A for anything
// below 96), B otherwise.
class Code128Walk {
public:
    explicit Code128Walk(std::string_view data) : data_(data) {}

    std::vector<int> Run()
    {
        values_.reserve(data_.size() + 4);
        set_ = StartSet();
        // The start value already selects the first set, so the first character needs no switch
        // value.
        values_.push_back(set_ == 'C' ? code128::StartC : set_ == 'A' ? code128::StartA : code128::StartB);
        std::size_t i = 0;
        while (i < data_.size())
            i = Step(i);
        values_.push_back(Check());
        values_.push_back(code128::Stop);
        return std::move(values_);
    }

private:
    bool DigitsAt(std::size_t i, std::size_t count) const
    {
        if (i + count > data_.size())
            return false;
        return AllDigits(data_.substr(i, count));
    }

    char StartSet() const
    {
        if (DigitsAt(0, 4))
            return 'C';
        // Values calls Run only for a non-empty Data, so data_[0] exists.
        return static_cast<unsigned char>(data_[0]) < 32 ? 'A' : 'B';
    }

    void SwitchTo(char set, int code)
    {
        if (set_ != set)
            values_.push_back(code);
        set_ = set;
    }

    std::size_t Step(std::size_t i)
    {
        const auto c = static_cast<unsigned char>(data_[i]);
        // Example: in "12345", "12" starts set C and "34" stays in C as a digit pair. The lone "5"
        // switches to B, giving StartC, 12, 34, CodeB, '5', check, stop.
        if (DigitsAt(i, 4) || (set_ == 'C' && DigitsAt(i, 2))) {
            SwitchTo('C', code128::CodeC);
            values_.push_back((data_[i] - '0') * 10 + (data_[i + 1] - '0'));
            return i + 2;
        }
        // Once in A, any character below 96 stays in A rather than switching to B.
        if (c < 32 || (set_ == 'A' && c < 96)) {
            SwitchTo('A', code128::CodeA);
            values_.push_back(code128::ValueInA(c));
        } else {
            SwitchTo('B', code128::CodeB);
            values_.push_back(code128::ValueInB(c));
        }
        return i + 1;
    }

    int Check() const
    {
        return code128::CheckValue(values_, [](int value) { return value; });
    }

    std::string_view data_;
    std::vector<int> values_;
    char set_ = 0;
};

} // namespace

bool TZelvok1D::IsValid() const
{
    for (char c : Data)
        if (static_cast<unsigned char>(c) > 127)
            return false;
    return true;
}

std::vector<int> TZelvok1D::Values() const
{
    // An empty vector makes Elements empty and ModuleCount 0.
    if (Data.empty() || !IsValid())
        return {};
    return Code128Walk(Data).Run();
}

std::string TZelvok1D::Elements() const
{
    std::string elements;
    const std::vector<int> values = Values();
    elements.reserve(values.size() * 6 + 1);
    for (int value : values)
        elements += code128::Widths[static_cast<std::size_t>(value)];
    return elements;
}

int TZelvok1D::ModuleCount() const
{
    const std::vector<int> values = Values();
    // Every value is 11 modules except the 13-module stop. "12345" has 7 values, giving 11 × 6 +
    // 13 = 79.
    return values.empty() ? 0 : 11 * static_cast<int>(values.size() - 1) + 13;
}

} // namespace kalvora::encoders
