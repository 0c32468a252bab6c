/*
 * Scores a masked QR matrix for choosing among masks. runsAndFinders scans every column and then
 * every row for long runs and 1011101 patterns. BlockSearch precomputes the length of equal-colour
 * runs downwards, then sweeps the matrix for uniform rectangles. It records each rectangle not
 * already inside a recorded one, up to 1000. The recorded list lives across the whole sweep, so a
 * rectangle inside an earlier one scores nothing. qrMaskScore adds the parts and 10.
 */
#include "barcode/encoders/qr/QrMaskScore.h"

#include <algorithm>
#include <vector>

namespace kalvora::encoders {
namespace {

// The one cap is checked both before searchFrom is called and inside it.
constexpr int kMaxRectangles = 1000;

// Modules column-major: line k is column k (transposed = false) or row k.
long runsAndFinders(const BitMatrix& m, bool byColumn)
{
    const int n = m.width();
    long score = 0;
    std::vector<std::uint8_t> line(n);
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i)
            line[i] = byColumn ? m.get(k, i) : m.get(i, k);
        // run starts at 1 and is reset to 0 at each change, then raised by the loop step. Example:
        // seven equal modules followed by a change give run 7, which adds 5.
        for (int i = 0, run = 1; i < n; ++i, ++run)
            if (i + 1 == n || line[i + 1] != line[i]) {
                if (run > 5)
                    score += run - 2;
                run = 0;
            }
        // After a 1011101 match, i jumps by 4, so overlapping matches that start inside the first
        // three modules are not counted.
        for (int i = 0; i + 7 <= n;) {
            const std::uint8_t* p = line.data() + i;
            if (p[0] && !p[1] && p[2] && p[3] && p[4] && !p[5] && p[6]) {
                score += 40;
                i += 4;
            } else {
                ++i;
            }
        }
    }
    return score;
}

struct Rect {
    int top, left, bottom, right;
};

class BlockSearch {
public:
    explicit BlockSearch(const BitMatrix& m);
    long run(const BitMatrix& function);

private:
    long searchFrom(int r, int c, int bound);
    bool covered(const Rect& q) const;

    const BitMatrix& m_;
    int n_;
    std::vector<int> down_; // [y * n + x]: equal modules from (x, y) downwards, itself included
    std::vector<Rect> recorded_;
};

BlockSearch::BlockSearch(const BitMatrix& m) : m_(m), n_(m.width()), down_(std::size_t(n_) * n_)
{
    // The bottom row has nothing below it, so each of its cells counts only itself.
    for (int x = 0; x < n_; ++x)
        down_[std::size_t(n_ - 1) * n_ + x] = 1;
    for (int y = n_ - 2; y >= 0; --y) {
        const std::uint8_t* row = m.row(y);
        const std::uint8_t* below = m.row(y + 1);
        for (int x = 0; x < n_; ++x)
            down_[std::size_t(y) * n_ + x] = row[x] == below[x] ? down_[std::size_t(y + 1) * n_ + x] + 1 : 1;
    }
    recorded_.reserve(kMaxRectangles);
}

bool BlockSearch::covered(const Rect& q) const
{
    // This is a linear scan of at most 1000 recorded rectangles per candidate.
    for (const Rect& p : recorded_)
        if (p.top <= q.top && p.left <= q.left && p.bottom >= q.bottom && p.right >= q.right)
            return true;
    return false;
}

// All bounds B from bound down to r + 1. A bound whose height exceeds the run below (r, c) finds
// no rectangle; as B falls the widest uniform rectangle only grows, so one sweep finds them all.
long BlockSearch::searchFrom(int r, int c, int bound)
{
    const std::uint8_t* row = m_.row(r);
    const int* down = down_.data() + std::size_t(r) * n_;
    const std::uint8_t colour = row[c];
    long score = 0;
    int right = c;
    // Heights of 1 are never tried. h starts at whichever is smaller: the rows allowed by the
    // bound, or the equal run below (r, c).
    for (int h = std::min(bound - r + 1, down[c]); h >= 2; --h) {
        while (right + 1 < n_ && row[right + 1] == colour && down[right + 1] >= h)
            ++right;
        // A rectangle only one column wide is skipped.
        if (right == c)
            continue;
        if (int(recorded_.size()) == kMaxRectangles)
            return score;
        const Rect q{r, c, r + h - 1, right};
        if (!covered(q)) {
            recorded_.push_back(q);
            // Example: h = 3 spanning columns c..c+2 adds 3 × 2 × 2 = 12.
            score += 3L * (h - 1) * (right - c);
        }
    }
    return score;
}

long BlockSearch::run(const BitMatrix& function)
{
    long score = 0;
    // bound carries over from column to column and is not reset when a new column starts.
    int bound = n_ - 1;
    for (int c = 0; c < n_; ++c)
        for (int r = 0; r < n_; ++r) {
            // A function module raises the bound back to the last row.
            if (function.get(c, r))
                bound = n_ - 1;
            // After any visit with bound above r, bound drops to r. That is below every later row
            // in the column, so no further search runs until a function module resets it. The very
            // first point (0, 0) is always searched.
            if (bound > r) {
                if (int(recorded_.size()) < kMaxRectangles)
                    score += searchFrom(r, c, bound);
                // bound still drops to r when the cap has stopped the search.
                bound = r;
            }
        }
    return score;
}

} // namespace

long qrMaskScore(const QrMatrix& m)
{
    // Columns and rows are scored separately and added.
    long score = runsAndFinders(m.modules, true) + runsAndFinders(m.modules, false);
    score += BlockSearch(m.modules).run(m.function);
    // Every score carries the constant 10.
    return score + 10;
}

} // namespace kalvora::encoders
