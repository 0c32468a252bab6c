#pragma once
// Error-correction level and the rows x columns of standard and truncated PDF417.
#include "encoders/packresult/PackError.h"

namespace kalvora::encoders::pdf417 {

// Rounding half to even, as the layout rules round.
int roundHalfEven(double value);

// Level 2 up to 40 codewords, 3 up to 160, 4 up to 320, 5 up to 863, else 6.
int automaticLevel(int codewords);

struct Pdf417Layout {
    int rows = 0;
    int cols = 0;
    pack::PackError error;
};

// n = data codewords with the length descriptor plus the error-correction codewords; requested rows
// and columns of 0 or less are automatic.
Pdf417Layout chooseLayout(int n, int requestedRows, int requestedCols);

} // namespace kalvora::encoders::pdf417
