#pragma once
#include <cstdint>
#include <span>

namespace kalvora::encoders::pdf417 {

struct MicroPdf417Size {
    int columns;
    int rows;
    int errorCodewords;
    int leftRap;   // row address number (1-52) of the first row, left side
    int centreRap; // centre side, 3 and 4 column sizes only
    int rightRap;
    int firstCluster; // cluster index (0, 1, 2 for clusters 0, 3, 6) of the first row

    int dataCapacity() const { return columns * rows - errorCodewords; }
};

// The sizes in the standard's table order: 1 column, then 2, 3 and 4 columns, rows ascending.
std::span<const MicroPdf417Size> microPdf417Sizes();

// Row address patterns, 10 modules each, by address number 1-52.
std::uint16_t sideRowAddressPattern(int address);
std::uint16_t centreRowAddressPattern(int address);

} // namespace kalvora::encoders::pdf417
