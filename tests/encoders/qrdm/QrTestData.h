#pragma once
// Test data for the QR Code suites: texts of a given length in one mode, and the longest
// length that fits a version.

#include "encoders/qr/QrSegment.h"
#include "encoders/common/QrCapacity.h"

#include <string>

namespace kalvora::testing {

// Characters that keep every encoder (ours and zint) in a single segment of the mode.
inline std::string textInMode(encoders::QrMode mode, std::size_t length, int seed = 0)
{
    static const std::string numeric = "0123456789";
    static const std::string alphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    static const std::string byte = "abcdefghijklmnopqrstuvwxyz{|}~!\"#&'()<>=?@[]^_`";
    const std::string& set = mode == encoders::QrMode::Numeric        ? numeric
                             : mode == encoders::QrMode::Alphanumeric ? alphanumeric
                                                                      : byte;
    std::string s;
    for (std::size_t i = 0; i < length; ++i)
        s += set[(i * 7 + i / 5 + seed) % set.size()];
    return s;
}

inline std::size_t longestFitting(encoders::QrMode mode, int version, encoders::QrLevel level)
{
    const long capacity = 8L * encoders::qrBlockLayout(version, level).dataCodewords();
    std::size_t n = 0;
    while (encoders::qrSegmentBits(mode, n + 1, version) <= capacity)
        ++n;
    return n;
}

} // namespace kalvora::testing
