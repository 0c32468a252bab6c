#pragma once

#include "encoders/common/QrMatrix.h"

#include <cstdint>
#include <vector>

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
// The rectangle search sweeps the bounds of one start in a single pass over the columns to its
// right (the widest uniform rectangle only grows as B falls), so it costs O(N) per start instead
// of the O(N^4) of trying every bound and edge.
long qrMaskScore(const QrMatrix& m);

// The same penalty with its working tables kept between calls (scoring eight masks allocates once).
// Runs and finder-like patterns are counted on bit-packed rows and columns, 64 modules a word;
// the rectangle search reads run lengths down the columns, each computed once when first needed.
class QrMaskScorer {
public:
    long score(const QrMatrix& m);

private:
    struct Rect {
        int top, left, bottom, right;
    };
    void pack(const BitMatrix& m);
    long lineScores(const std::vector<std::uint64_t>& lines) const;
    long blockScore(const QrMatrix& m);
    int downRun(const BitMatrix& m, int r, int x);
    long searchFrom(const BitMatrix& m, int r, int c, int bound);
    bool covered(const Rect& q) const;

    int n_ = 0;
    int words_ = 0;                      // 64-bit words per packed line
    std::vector<std::uint64_t> rows_;    // [y * words_ + x / 64]
    std::vector<std::uint64_t> columns_; // [x * words_ + y / 64]
    std::vector<std::int16_t> down_;     // [y * n + x]: equal modules from (x, y) downwards; 0 = not yet known
    std::vector<Rect> recorded_;
};

} // namespace kalvora::encoders
