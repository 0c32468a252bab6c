// Text compaction: four sub-modes of 30 values, two values per codeword (ISO/IEC 15438, 5.4.2).
#include "encoders/pdf417/Pdf417Compaction.h"

#include <cstddef>

#include <array>

namespace kalvora::encoders::pdf417 {
namespace {

enum class Sub { Alpha, Lower, Mixed, Punct };

constexpr int kNone = -1;
constexpr int kAlphaLatch = 28, kLowerLatch = 27, kMixedLatch = 28, kPunctLatch = 25;
constexpr int kPunctShift = 29, kAlphaShift = 27, kPunctToAlpha = 29, kMixedToAlpha = 28;

// Value of each byte 0-127 in the mixed and punctuation sub-modes, kNone where it has none.
constexpr std::array<int, 128> makeTable(std::string_view chars)
{
    std::array<int, 128> table{};
    for (int& v : table)
        v = kNone;
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (chars[i] != '\x7f')
            table[static_cast<unsigned char>(chars[i])] = static_cast<int>(i);
    return table;
}

// '\x7f' marks the values that are not characters (latches and shifts).
constexpr std::array<int, 128> kMixed = makeTable("0123456789&\r\t,:#-.$/+%*=^\x7f \x7f\x7f\x7f");
constexpr std::array<int, 128> kPunct = makeTable(";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'\x7f");

bool isUpper(int c)
{
    return c >= 'A' && c <= 'Z';
}
bool isLower(int c)
{
    return c >= 'a' && c <= 'z';
}
bool inMixed(int c)
{
    return c >= 0 && c < 128 && kMixed[static_cast<std::size_t>(c)] != kNone;
}
bool inPunct(int c)
{
    return c >= 0 && c < 128 && kPunct[static_cast<std::size_t>(c)] != kNone;
}

int valueIn(Sub sub, int c)
{
    switch (sub) {
    case Sub::Alpha: return isUpper(c) ? c - 'A' : c == ' ' ? 26 : kNone;
    case Sub::Lower: return isLower(c) ? c - 'a' : c == ' ' ? 26 : kNone;
    case Sub::Mixed: return inMixed(c) ? kMixed[static_cast<std::size_t>(c)] : kNone;
    case Sub::Punct: return inPunct(c) ? kPunct[static_cast<std::size_t>(c)] : kNone;
    }
    return kNone;
}

class TextWriter {
public:
    explicit TextWriter(std::vector<int>& values) : values_(values) {}

    void write(int c, int next)
    {
        if (const int v = valueIn(sub_, c); v != kNone) {
            values_.push_back(v);
            return;
        }
        if (sub_ == Sub::Punct) {
            latch(kPunctToAlpha, Sub::Alpha);
            if (isLower(c))
                latch(kLowerLatch, Sub::Lower);
            else if (inMixed(c) && !isUpper(c) && c != ' ')
                latch(kMixedLatch, Sub::Mixed);
            values_.push_back(valueIn(sub_, c));
        } else if (isUpper(c)) {
            fromOtherToUpper(c, next);
        } else if (isLower(c)) {
            latch(kLowerLatch, Sub::Lower); // from alpha and from mixed
            values_.push_back(valueIn(sub_, c));
        } else if (inMixed(c)) {
            latch(kMixedLatch, Sub::Mixed); // from alpha and from lower
            values_.push_back(valueIn(sub_, c));
        } else if (inPunct(c)) {
            toPunctuation(c, next);
        }
    }

private:
    void latch(int value, Sub to)
    {
        values_.push_back(value);
        sub_ = to;
    }

    void fromOtherToUpper(int c, int next)
    {
        if (sub_ == Sub::Mixed) {
            latch(kMixedToAlpha, Sub::Alpha);
        } else if (isUpper(next)) { // from lower: latch when the next one is upper-case too
            values_.push_back(kAlphaLatch);
            latch(kAlphaLatch, Sub::Alpha);
        } else {
            values_.push_back(kAlphaShift);
        }
        values_.push_back(c - 'A');
    }

    void toPunctuation(int c, int next)
    {
        if (inPunct(next)) {
            if (sub_ != Sub::Mixed)
                values_.push_back(kMixedLatch);
            latch(kPunctLatch, Sub::Punct);
        } else {
            values_.push_back(kPunctShift);
        }
        values_.push_back(kPunct[static_cast<std::size_t>(c)]);
    }

    std::vector<int>& values_;
    Sub sub_ = Sub::Alpha;
};

} // namespace

bool isTextCompactable(unsigned char byte)
{
    const int c = byte;
    return isUpper(c) || isLower(c) || c == ' ' || inMixed(c) || inPunct(c);
}

void appendTextCompaction(std::string_view text, std::vector<int>& out)
{
    std::vector<int> values;
    values.reserve(text.size() * 2);
    TextWriter writer(values);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : kNone;
        writer.write(static_cast<unsigned char>(text[i]), next);
    }
    if (values.size() % 2 != 0)
        values.push_back(kPunctShift);
    out.push_back(kLatchText);
    for (std::size_t i = 0; i < values.size(); i += 2)
        out.push_back(30 * values[i] + values[i + 1]);
}

} // namespace kalvora::encoders::pdf417
