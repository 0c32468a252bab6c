#pragma once

#include <span>

namespace kalvora::encoders {

// One ECC 200 symbol size (ISO/IEC 16022 Table 7). A symbol is split into
// regionsDown x regionsAcross data regions; each region of regionRows x regionCols data
// modules is framed by its finder (solid left column and bottom row) and clock track
// (alternating top row and right column).
struct DataMatrixSize {
    int rows; // whole symbol, finders included
    int cols;
    int regionRows; // data modules of one region
    int regionCols;
    int dataCodewords;
    int checkCodewords; // all blocks together
    int blocks;         // interleaved Reed-Solomon blocks

    int regionsDown() const { return rows / (regionRows + 2); }
    int regionsAcross() const { return cols / (regionCols + 2); }
    // The mapping matrix: all data modules without finders and clock tracks.
    int mappingRows() const { return regionsDown() * regionRows; }
    int mappingCols() const { return regionsAcross() * regionCols; }
};

// The 30 sizes in this order: the 24 squares 10x10 .. 144x144, then 8x18, 8x32, 12x26,
// 12x36, 16x36, 16x48 (rows x columns).
std::span<const DataMatrixSize> dataMatrixSizes();

} // namespace kalvora::encoders
