#pragma once

#include "encoders/datamatrix/Ecc200Encodation.h"

#include <cstdint>
#include <span>

namespace kalvora::encoders {

// The encodation the automatic mode takes for the characters from position p, given the
// encodation E in force (mdAscii, mdC40, mdText or mdBase256). Counters for ASCII, C40, Text and
// Base 256 start at 0, 1, 1, 1.25 when E is ASCII, else at 1, 2, 2, 2.25 with E's own at 0, and
// grow per character: ASCII 0.5 for a digit, 2 from 128, else 1; C40 0.66 for one C40 value,
// 2.66 from 128, else 1.33; Text the same for the case-exchanged byte; Base 256 1. From the
// fifth character on, after each: ASCII when a + 1 < c, t, b; Base 256 when b + 1 < a, or
// b + 1 < t and b + 1 < c; Text when t + 1 < a, c, b; C40 when c + 1 < a, t, b. At the end of
// the data: ASCII when a < c, t, b; else Text when t < a, c, b; else Base 256 when b < a, c, t;
// else C40. Counted in hundredths, so the comparisons are exact.
enumMode ecc200LookAhead(std::span<const std::uint8_t> data, std::size_t p, enumMode current);

} // namespace kalvora::encoders
