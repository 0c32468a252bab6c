#pragma once

#include "barcode/encoders/qr/QrMatrix.h"

namespace kalvora::encoders {

// The penalty by which this encoder picks its mask (lower is better; not the standard's
// evaluation). Dark = 1. The sum of:
//  1. runs: every maximal run of equal modules in a column, then in a row, of length L > 5
//     adds L - 2;
//  2. blocks: a list of at most 1000 recorded rectangles and a row bound B live across the
//     whole matrix. Column by column, row by row: a function module sets B := N - 1. Then while
//     B > r: the widest R (from N - 1 down to c + 1) for which rows r..B x columns c..R all have
//     the colour of (r, c) is taken; unless that rectangle lies within a recorded one or 1000
//     are recorded, it is recorded and adds 3 (B - r)(R - c); then B := B - 1;
//  3. finder-like patterns: each 1011101 in a column, then in a row, adds 40 and the scan
//     resumes four modules further on;
//  4. the constant 10.
// Computed with run-length tables: the rectangle search costs O(N) per search point.
long qrMaskScore(const QrMatrix& m);

} // namespace kalvora::encoders
