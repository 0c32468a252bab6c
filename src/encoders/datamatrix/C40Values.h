#pragma once

#include <cstdint>
#include <vector>

namespace kalvora::encoders {

// The C40 values of one byte (ISO/IEC 16022 Table C.1), shift values included: one value for
// the basic set (space, digits and capitals), two for the shift sets, and Upper Shift (1, 30)
// before the values of value - 128 from 128 on. The Text set (Table C.2) is the same with upper
// and lower case letters exchanged.
void appendC40Values(std::vector<int>& out, std::uint8_t value, bool text);
// The number of values appendC40Values gives.
int c40ValueCount(std::uint8_t value, bool text);
// Exchanges a-z and A-Z; other bytes unchanged.
std::uint8_t exchangeCase(std::uint8_t value);

} // namespace kalvora::encoders
