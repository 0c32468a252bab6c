/*
 * Computes the mask penalty directly over a QrMatrix's module and function maps. Both maps are
 * held by reference, so the matrix must outlive the object. total adds a run score, a score for
 * uniform rectangles, 40 per finder-like 1011101 pattern in any row or column, and 10. blocks also
 * records how many rectangles it kept, for tests that must reach its cap of 1000.
 */
#pragma once
// The mask penalty transcribed step by step, with no shortcut: the reference the fast
// qrMaskScore is proven equal to.

#include "encoders/common/QrMatrix.h"

#include <vector>

namespace kalvora::testing {

class SlowMaskScore {
public:
    explicit SlowMaskScore(const encoders::QrMatrix& m) : m_(m.modules), f_(m.function), n_(m.modules.width()) {}

    long total() const { return runs() + blocks() + finders() + 10; }

    // dark = 1; (r, c) is row r, column c
    int at(int r, int c) const { return m_.get(c, r) ? 1 : 0; }

    // Each maximal run of one colour longer than 5 adds its length minus 2, so a light line of 7
    // adds 5.
    long runs() const
    {
        long score = 0;
        for (int pass = 0; pass < 2; ++pass) // columns, then rows
            for (int k = 0; k < n_; ++k) {
                int i = 0;
                while (i < n_) {
                    int j = i;
                    while (j < n_ && line(pass, k, j) == line(pass, k, i))
                        ++j;
                    if (j - i > 5)
                        score += (j - i) - 2;
                    i = j;
                }
            }
        return score;
    }

    long finders() const
    {
        static const int pattern[7] = {1, 0, 1, 1, 1, 0, 1};
        long score = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < n_; ++k) {
                int i = 0;
                while (i + 7 <= n_) {
                    bool match = true;
                    for (int t = 0; t < 7; ++t)
                        match = match && line(pass, k, i + t) == pattern[t];
                    if (match) {
                        score += 40;
                        // After a match the scan moves on by 4, so a later match may overlap it by
                        // up to three modules.
                        i += 4;
                    } else {
                        i += 1;
                    }
                }
            }
        return score;
    }

    long blocks() const
    {
        struct Rect {
            int r0, c0, r1, c1;
        };
        std::vector<Rect> recorded;
        long score = 0;
        // The bound B carries across rows and columns and is reset to n − 1 only at a function
        // module. The inner loop leaves B at r, so the following cells try no rectangle until the
        // next function module.
        int B = n_ - 1;
        for (int c = 0; c < n_; ++c)
            for (int r = 0; r < n_; ++r) {
                if (f_.get(c, r))
                    B = n_ - 1;
                while (B > r) {
                    // For each bottom row, takes the widest uniform rectangle of the top-left
                    // colour. One lying inside a recorded rectangle is skipped; a new one adds 3 ×
                    // (B − r) × (R − c), for example 3 × 6 × 6 = 108 for an all-light 7 × 7.
                    for (int R = n_ - 1; R >= c + 1; --R) {
                        if (!uniform(r, B, c, R, at(r, c)))
                            continue;
                        bool within = false;
                        for (const Rect& q : recorded)
                            within = within || (q.r0 <= r && q.c0 <= c && q.r1 >= B && q.c1 >= R);
                        if (!within && recorded.size() < 1000) {
                            recorded.push_back({r, c, B, R});
                            score += 3L * (B - r) * (R - c);
                        }
                        break;
                    }
                    B = B - 1;
                }
            }
        recordedCount_ = int(recorded.size());
        return score;
    }
    // Rectangles recorded by the last blocks() (for checking that a test reaches the cap).
    int recordedCount() const { return recordedCount_; }

private:
    int line(int pass, int k, int i) const { return pass == 0 ? at(i, k) : at(k, i); }

    bool uniform(int r0, int r1, int c0, int c1, int colour) const
    {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (at(r, c) != colour)
                    return false;
        return true;
    }

    const encoders::BitMatrix& m_;
    const encoders::BitMatrix& f_;
    int n_;
    mutable int recordedCount_ = 0;
};

} // namespace kalvora::testing
