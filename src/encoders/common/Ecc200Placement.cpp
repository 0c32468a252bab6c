/*
 * Computes where each ECC 200 codeword bit goes in a mapping matrix of rows by cols. run walks the
 * diagonal zigzag, places each codeword as eight modules through utah or one of four corner
 * patterns, and module wraps coordinates that fall off the top or left edge. Each cell ends as
 * ((codeword - 1) << 3) + bit with codewords counted from 0, or as kPlacementLight or
 * kPlacementDark where no codeword covers it.
 */
#include "encoders/common/Ecc200Placement.h"

#include <cstddef>

namespace kalvora::encoders {
namespace {

// Annex F walks codewords numbered from 1 and marks a module with (number << 3) + bit;
// 0 means not yet placed. Converted to the header's form at the end.
class Placer {
public:
    // All cells start at 0, which means not yet placed.
    Placer(int rows, int cols) : rows_(rows), cols_(cols), cells_(std::size_t(rows) * cols, 0) {}

    std::vector<int> run();

private:
    void module(int r, int c, int p, int bit);
    void utah(int r, int c, int p);
    void corner1(int p);
    void corner2(int p);
    void corner3(int p);
    void corner4(int p);
    bool empty(int r, int c) const { return cells_[std::size_t(r) * cols_ + c] == 0; }

    int rows_;
    int cols_;
    std::vector<int> cells_;
};

void Placer::module(int r, int c, int p, int bit)
{
    // Off the top: with 10 rows, r = -1 becomes 9, and c shifts by 4 - (14 mod 8) = -2.
    if (r < 0) {
        r += rows_;
        c += 4 - ((rows_ + 4) % 8);
    }
    // Off the left edge the same rule applies with rows and columns swapped.
    if (c < 0) {
        c += cols_;
        r += 4 - ((cols_ + 4) % 8);
    }
    // Writes are not checked; only the anchor cell in run is tested for emptiness.
    cells_[std::size_t(r) * cols_ + c] = (p << 3) + bit;
}

// The usual L-shaped codeword with its most significant bit up and left of (r, c).
void Placer::utah(int r, int c, int p)
{
    module(r - 2, c - 2, p, 7);
    module(r - 2, c - 1, p, 6);
    module(r - 1, c - 2, p, 5);
    module(r - 1, c - 1, p, 4);
    module(r - 1, c, p, 3);
    module(r, c - 2, p, 2);
    module(r, c - 1, p, 1);
    module(r, c, p, 0);
}

// The corner patterns spread one codeword across the far edges of the matrix where the L shape
// cannot fit.
void Placer::corner1(int p)
{
    module(rows_ - 1, 0, p, 7);
    module(rows_ - 1, 1, p, 6);
    module(rows_ - 1, 2, p, 5);
    module(0, cols_ - 2, p, 4);
    module(0, cols_ - 1, p, 3);
    module(1, cols_ - 1, p, 2);
    module(2, cols_ - 1, p, 1);
    module(3, cols_ - 1, p, 0);
}

void Placer::corner2(int p)
{
    module(rows_ - 3, 0, p, 7);
    module(rows_ - 2, 0, p, 6);
    module(rows_ - 1, 0, p, 5);
    module(0, cols_ - 4, p, 4);
    module(0, cols_ - 3, p, 3);
    module(0, cols_ - 2, p, 2);
    module(0, cols_ - 1, p, 1);
    module(1, cols_ - 1, p, 0);
}

void Placer::corner3(int p)
{
    module(rows_ - 3, 0, p, 7);
    module(rows_ - 2, 0, p, 6);
    module(rows_ - 1, 0, p, 5);
    module(0, cols_ - 2, p, 4);
    module(0, cols_ - 1, p, 3);
    module(1, cols_ - 1, p, 2);
    module(2, cols_ - 1, p, 1);
    module(3, cols_ - 1, p, 0);
}

void Placer::corner4(int p)
{
    module(rows_ - 1, 0, p, 7);
    module(rows_ - 1, cols_ - 1, p, 6);
    module(0, cols_ - 3, p, 5);
    module(0, cols_ - 2, p, 4);
    module(0, cols_ - 1, p, 3);
    module(1, cols_ - 3, p, 2);
    module(1, cols_ - 2, p, 1);
    module(1, cols_ - 1, p, 0);
}

std::vector<int> Placer::run()
{
    // The walk starts at row 4, column 0, with the first codeword numbered 1.
    int p = 1, r = 4, c = 0;
    do {
        if (r == rows_ && c == 0)
            corner1(p++);
        // The tests cols % 4 != 0 and cols % 8 == 4 never both hold, so at most one of corner2 and
        // corner3 runs at this position.
        if (r == rows_ - 2 && c == 0 && cols_ % 4 != 0)
            corner2(p++);
        if (r == rows_ - 2 && c == 0 && cols_ % 8 == 4)
            corner3(p++);
        if (r == rows_ + 4 && c == 2 && cols_ % 8 == 0)
            corner4(p++);
        do { // upward diagonal
            // Anchors outside the matrix, or on cells already placed, are skipped; parts of the L
            // above or left of the matrix wrap around through module.
            if (r < rows_ && c >= 0 && empty(r, c))
                utah(r, c, p++);
            r -= 2;
            c += 2;
        } while (r >= 0 && c < cols_);
        // Steps to the start of the next downward diagonal.
        r += 1;
        c += 3;
        do { // downward diagonal
            if (r >= 0 && c < cols_ && empty(r, c))
                utah(r, c, p++);
            r += 2;
            c -= 2;
        } while (r < rows_ && c >= 0);
        // Steps to the start of the next upward diagonal.
        r += 3;
        c += 1;
    } while (r < rows_ || c < cols_);

    // Checked before the conversion, because afterwards 0 is a real codeword bit.
    const bool cornerUnfilled = cells_.back() == 0;
    for (int& cell : cells_)
        cell = cell == 0 ? kPlacementLight : cell - 8; // codeword numbers from 0
    if (cornerUnfilled)                                // unfilled 2 x 2 corner: a checkerboard, dark on its diagonal
        cells_.back() = cells_[cells_.size() - cols_ - 2] = kPlacementDark;
    return std::move(cells_);
}

} // namespace

std::vector<int> ecc200Placement(int rows, int cols)
{
    return Placer(rows, cols).run();
}

} // namespace kalvora::encoders
