/*
 * Turns padded Data Matrix data codewords into a finished ECC 200 symbol in two steps run in
 * order. ecc200AddCheckCodewords appends interleaved Reed-Solomon check codewords. ecc200Matrix
 * then draws every region's frame and fills each data module from the Annex F placement table,
 * which works in mapping coordinates with the finders removed.
 */
#include "encoders/common/Ecc200Symbol.h"

#include "encoders/common/Ecc200Placement.h"
#include "encoders/common/GaloisField.h"
#include "encoders/common/ReedSolomon.h"

namespace kalvora::encoders {

std::vector<int> ecc200AddCheckCodewords(const DataMatrixSize& size, std::span<const int> data, Ecc200Layout144 layout)
{
    // The rotated order applies only when the size has ten blocks; any other block count keeps the
    // strict order.
    const bool rotate = layout == Ecc200Layout144::Rotated && size.blocks == 10;
    const GaloisField field = GaloisField::binary(0x12D);
    const int blocks = size.blocks;
    const ReedSolomonEncoder rs(field, size.checkCodewords / blocks, 1);
    std::vector<int> out(data.begin(), data.end());
    out.resize(size.dataCodewords + size.checkCodewords, 0);
    std::vector<int> blockData;
    std::vector<int> check(rs.checkCount());
    for (int b = 0; b < blocks; ++b) {
        blockData.clear();
        for (int i = b; i < size.dataCodewords; i += blocks)
            blockData.push_back(data[i]);
        rs.encode(blockData, check);
        // Rotated, with ten blocks: block 0's checks go to column 2, block 8's to column 0 and
        // block 9's to column 1.
        const int column = rotate ? (b + 2) % blocks : b;
        for (int j = 0; j < rs.checkCount(); ++j)
            out[size.dataCodewords + column + j * blocks] = check[j];
    }
    return out;
}

namespace {

void drawFinders(const DataMatrixSize& size, BitMatrix& m)
{
    const int h = size.regionRows + 2, w = size.regionCols + 2;
    for (int top = 0; top < size.rows; top += h)
        for (int x = 0; x < size.cols; ++x) {
            m.set(x, top + h - 1, true); // solid bottom row
            m.set(x, top, x % 2 == 0);   // clock track along the top
        }
    // The column pass runs after the row pass, so where they cross, the solid left and clocked
    // right columns decide the module.
    for (int left = 0; left < size.cols; left += w)
        for (int y = 0; y < size.rows; ++y) {
            m.set(left, y, true);                     // solid left column
            m.set(left + w - 1, y, (y % h) % 2 == 1); // clock track on the right
        }
}

} // namespace

BitMatrix ecc200Matrix(const DataMatrixSize& size, std::span<const int> codewords)
{
    BitMatrix m(size.cols, size.rows);
    drawFinders(size, m);
    const int mr = size.mappingRows(), mc = size.mappingCols();
    const std::vector<int> place = ecc200Placement(mr, mc);
    for (int r = 0; r < mr; ++r)
        for (int c = 0; c < mc; ++c) {
            const int v = place[std::size_t(r) * mc + c];
            const bool dark = v >= 0 ? ((codewords[v >> 3] >> (v & 7)) & 1) != 0 : v == kPlacementDark;
            // Each region adds a finder row above and below its data rows. With regionRows 10, r =
            // 10 lands on y = 13, after region 0's rows 1-10, its bottom row 11 and the next
            // region's top row 12.
            const int y = r + 1 + 2 * (r / size.regionRows);
            const int x = c + 1 + 2 * (c / size.regionCols);
            m.set(x, y, dark);
        }
    return m;
}

} // namespace kalvora::encoders
