// Byte compaction (base 256 to base 900, ISO/IEC 15438, 5.4.3) and numeric compaction (base 10 to
// base 900, 5.4.4).
#include "encoders/pdf417/Pdf417Compaction.h"

#include <cstddef>

#include <algorithm>
#include <cstdint>

namespace kalvora::encoders::pdf417 {
namespace {

// 44 digits behind the leading 1 make a number below 10^45, which is less than 900^16, so the 16
// slots of appendNumericGroup always suffice.
constexpr std::size_t kNumericGroup = 44;

// Divides the decimal number in place by 900 and returns the remainder.
int divideBy900(std::vector<int>& decimal)
{
    int remainder = 0;
    for (int& digit : decimal) {
        const int value = remainder * 10 + digit;
        digit = value / 900;
        remainder = value % 900;
    }
    // Stripping leading zeros shrinks the number, so the caller's loop ends once the quotient
    // reaches zero.
    const auto firstNonZero = std::find_if(decimal.begin(), decimal.end(), [](int d) { return d != 0; });
    decimal.erase(decimal.begin(), firstNonZero);
    return remainder;
}

void appendNumericGroup(std::string_view digits, std::vector<int>& out)
{
    // The leading 1 keeps the group's leading zeros: "007" is encoded as the value 1007.
    std::vector<int> decimal{1};
    for (char c : digits)
        decimal.push_back(c - '0');
    int base900[16];
    int count = 0;
    while (!decimal.empty())
        base900[count++] = divideBy900(decimal);
    while (count > 0)
        out.push_back(base900[--count]);
}

} // namespace

void appendByteCompaction(std::string_view bytes, std::vector<int>& out)
{
    // Latch 924 when the length is a multiple of 6, which includes an empty input; otherwise 901.
    out.push_back(bytes.size() % 6 == 0 ? kLatchByteSix : kLatchByte);
    std::size_t i = 0;
    // Six bytes are 48 bits and fit in 64; since 256^6 is below 900^5, five base-900 digits always
    // hold them.
    for (; i + 6 <= bytes.size(); i += 6) {
        std::uint64_t value = 0;
        for (std::size_t j = 0; j < 6; ++j)
            value = (value << 8) | static_cast<unsigned char>(bytes[i + j]);
        // The digits come out lowest first, so they are pushed in reverse to put the highest
        // first.
        int group[5];
        for (int& cw : group) {
            cw = static_cast<int>(value % 900);
            value /= 900;
        }
        for (int j = 4; j >= 0; --j)
            out.push_back(group[j]);
    }
    // Fewer than six leftover bytes each go out as one codeword holding the byte value.
    for (; i < bytes.size(); ++i)
        out.push_back(static_cast<unsigned char>(bytes[i]));
}

void appendNumericCompaction(std::string_view digits, std::vector<int>& out)
{
    out.push_back(kLatchNumeric);
    for (std::size_t i = 0; i < digits.size(); i += kNumericGroup)
        appendNumericGroup(digits.substr(i, kNumericGroup), out);
}

} // namespace kalvora::encoders::pdf417
