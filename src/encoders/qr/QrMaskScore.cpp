#include "encoders/qr/QrMaskScore.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kalvora::encoders {
namespace {

constexpr int kMaxRectangles = 1000;

} // namespace

void QrMaskScorer::pack(const BitMatrix& m)
{
    words_ = (n_ + 63) / 64;
    rows_.assign(std::size_t(n_) * words_, 0);
    columns_.assign(std::size_t(n_) * words_, 0);
    for (int y = 0; y < n_; ++y) {
        const std::uint8_t* row = m.row(y);
        std::uint64_t* packed = rows_.data() + std::size_t(y) * words_;
        const std::uint64_t columnBit = std::uint64_t(1) << (y % 64);
        for (int x = 0; x < n_; ++x) {
            const std::uint64_t dark = row[x];
            packed[x / 64] |= dark << (x % 64);
            columns_[std::size_t(x) * words_ + y / 64] |= columnBit & (0 - dark);
        }
    }
}

// Runs and finder-like patterns along every bit position of the packed lines (line i is the
// i-th module of each of up to n runs side by side). A maximal run of L >= 6 equal modules holds
// L - 5 windows of six equal modules and one first such window: (L - 5) + 3 = L - 2. After a
// finder-like match the scan resumes four modules on; as no two matches can start closer, every
// 1011101 window counts.
long QrMaskScorer::lineScores(const std::vector<std::uint64_t>& lines) const
{
    long score = 0;
    for (int w = 0; w < words_; ++w) {
        const int bits = std::min(64, n_ - 64 * w);
        const std::uint64_t valid = bits == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
        auto line = [&](int i) { return lines[std::size_t(i) * words_ + w]; };
        auto equalNext = [&](int i) { return ~(line(i) ^ line(i + 1)); };
        std::uint64_t previousSix = 0;
        for (int i = 0; i + 6 <= n_; ++i) {
            const std::uint64_t six =
                equalNext(i) & equalNext(i + 1) & equalNext(i + 2) & equalNext(i + 3) & equalNext(i + 4) & valid;
            score += std::popcount(six) + 3 * std::popcount(six & ~previousSix);
            previousSix = six;
            if (i + 7 <= n_) {
                const std::uint64_t finder = line(i) & ~line(i + 1) & line(i + 2) & line(i + 3) & line(i + 4)
                                             & ~line(i + 5) & line(i + 6) & valid;
                score += 40 * std::popcount(finder);
            }
        }
    }
    return score;
}

// Equal modules from (x, r) downwards; a run once measured is stored for all its rows.
int QrMaskScorer::downRun(const BitMatrix& m, int r, int x)
{
    std::int16_t& known = down_[std::size_t(r) * n_ + x];
    if (known != 0)
        return known;
    const std::uint8_t colour = m.row(r)[x];
    int end = r + 1;
    while (end < n_ && m.row(end)[x] == colour)
        ++end;
    for (int y = r; y < end; ++y)
        down_[std::size_t(y) * n_ + x] = std::int16_t(end - y);
    return end - r;
}

bool QrMaskScorer::covered(const Rect& q) const
{
    for (const Rect& p : recorded_)
        if (p.top <= q.top && p.left <= q.left && p.bottom >= q.bottom && p.right >= q.right)
            return true;
    return false;
}

// All bounds B from bound down to r + 1. A bound whose height exceeds the run below (r, c) finds
// no rectangle; as B falls the widest uniform rectangle only grows, so one sweep finds them all.
long QrMaskScorer::searchFrom(const BitMatrix& m, int r, int c, int bound)
{
    const std::uint8_t* row = m.row(r);
    const std::uint8_t colour = row[c];
    long score = 0;
    int right = c;
    for (int h = std::min(bound - r + 1, downRun(m, r, c)); h >= 2; --h) {
        while (right + 1 < n_ && row[right + 1] == colour && downRun(m, r, right + 1) >= h)
            ++right;
        if (right == c)
            continue;
        if (int(recorded_.size()) == kMaxRectangles)
            return score;
        const Rect q{r, c, r + h - 1, right};
        if (!covered(q)) {
            recorded_.push_back(q);
            score += 3L * (h - 1) * (right - c);
        }
    }
    return score;
}

long QrMaskScorer::blockScore(const QrMatrix& m)
{
    down_.assign(std::size_t(n_) * n_, 0);
    recorded_.clear();
    long score = 0;
    int bound = n_ - 1;
    for (int c = 0; c < n_; ++c)
        for (int r = 0; r < n_; ++r) {
            if (m.function.get(c, r))
                bound = n_ - 1;
            if (bound > r) {
                if (int(recorded_.size()) < kMaxRectangles)
                    score += searchFrom(m.modules, r, c, bound);
                bound = r;
            }
        }
    return score;
}

long QrMaskScorer::score(const QrMatrix& m)
{
    n_ = m.modules.width();
    pack(m.modules);
    return lineScores(columns_) + lineScores(rows_) + blockScore(m) + 10;
}

long qrMaskScore(const QrMatrix& m)
{
    return QrMaskScorer().score(m);
}

} // namespace kalvora::encoders
