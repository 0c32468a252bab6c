/*
 * Draws QR Code and Micro QR matrices from a ready bit stream. Canvas keeps the modules next to a
 * map of function modules: every module set through Canvas::set is marked as function. placeBits
 * then fills only the unmarked modules. So finders, timing, alignment, format and version areas
 * must all be drawn before placeBits.
 */
#include "encoders/pack/QrMatrix.h"

#include "encoders/common/QrAlignmentCentres.h"
#include "encoders/common/QrCapacity.h"
#include "encoders/common/QrFormatInfo.h"
#include "encoders/common/QrMaskPatterns.h"

#include <array>

namespace kalvora::encoders::pack {
namespace {

// The symbol under construction and which of its modules are function patterns.
struct Canvas {
    // BitMatrix takes column first and row second, while Canvas::set takes row first.
    explicit Canvas(int n) : modules(n, n), function(n, n) {}
    void set(int row, int col, bool dark)
    {
        modules.set(col, row, dark);
        function.set(col, row, true);
    }
    BitMatrix modules;
    BitMatrix function;
};

void drawFinder(Canvas& c, int top, int left)
{
    const int n = c.modules.width();
    // The range -1 to 7 adds a one-module light separator round the 7 x 7 finder; parts outside
    // the symbol are clipped.
    for (int r = -1; r <= 7; ++r)
        for (int k = -1; k <= 7; ++k) {
            const int row = top + r, col = left + k;
            if (row < 0 || col < 0 || row >= n || col >= n)
                continue;
            const bool inside = r >= 0 && r <= 6 && k >= 0 && k <= 6;
            const bool ring = r == 0 || r == 6 || k == 0 || k == 6;
            const bool core = r >= 2 && r <= 4 && k >= 2 && k <= 4;
            // A dark outer ring, a light ring, then a dark 3 x 3 core; the separator ring stays
            // light.
            c.set(row, col, inside && (ring || core));
        }
}

void drawAlignment(Canvas& c, int row, int col)
{
    for (int r = -2; r <= 2; ++r)
        for (int k = -2; k <= 2; ++k)
            c.set(row + r, col + k, std::max(std::abs(r), std::abs(k)) != 1);
}

void drawQrFunctions(Canvas& c, int version)
{
    const int n = c.modules.width();
    drawFinder(c, 0, 0);
    drawFinder(c, 0, n - 7);
    drawFinder(c, n - 7, 0);
    // Timing patterns on row and column 6 run between the finders and are dark at even indices.
    for (int i = 8; i < n - 8; ++i) {
        c.set(6, i, i % 2 == 0);
        c.set(i, 6, i % 2 == 0);
    }
    const std::span<const int> centres = qrAlignmentCentres(version);
    for (int r : centres)
        for (int k : centres) {
            // Alignment patterns that would overlap a finder are skipped: (6,6), (6,last) and
            // (last,6). Versions without centres get none.
            const bool nearFinder =
                (r == 6 && k == 6) || (r == 6 && k == centres.back()) || (r == centres.back() && k == 6);
            if (!nearFinder)
                drawAlignment(c, r, k);
        }
}

// Places the bits in the two-column zigzag from the bottom right, skipping function modules.
void placeBits(Canvas& c, const BitBuffer& bits, bool skipTimingColumn, int maskPattern)
{
    const int n = c.modules.width();
    int index = 0;
    bool upward = true;
    for (int right = n - 1; right >= 1; right -= 2) {
        // Column 6 holds timing, so its pair moves to columns 5 and 4. With n = 21 the pairs start
        // at 20, 18, ..., 8, then 5, 3, 1.
        if (skipTimingColumn && right == 6)
            right = 5;
        for (int step = 0; step < n; ++step) {
            const int row = upward ? n - 1 - step : step;
            for (int col = right; col >= right - 1; --col) {
                if (c.function.get(col, row))
                    continue;
                // Modules left over after the stream ends are written light before masking.
                bool dark = index < bits.size() && bits.at(index);
                ++index;
                if (qrMaskCondition(maskPattern, row, col))
                    dark = !dark;
                c.modules.set(col, row, dark);
            }
        }
        upward = !upward;
    }
}

void drawQrFormat(Canvas& c, int format)
{
    const int n = c.modules.width();
    for (int i = 0; i < 15; ++i) {
        const bool bit = (format >> i) & 1;
        // The first copy runs down column 8 over rows 0-5, 7 and 8, then left along row 8 over
        // columns 7 and 5-0, skipping timing row and column 6.
        const int row = i < 6 ? i : i < 8 ? i + 1 : 8;
        const int col = i < 8 ? 8 : i == 8 ? 7 : 14 - i;
        c.set(row, col, bit);
        if (i < 8)
            c.set(8, n - 1 - i, bit);
        else
            c.set(n - 15 + i, 8, bit);
    }
    // The module at (n-8, 8) is always dark.
    c.set(n - 8, 8, true);
}

void drawQrVersion(Canvas& c, int version)
{
    if (version < 7)
        return;
    const int n = c.modules.width();
    const int bits = qrVersionBits(version);
    for (int k = 0; k < 18; ++k) {
        const bool bit = (bits >> k) & 1;
        // Bit k goes to row k / 3 and column n-11 + k % 3 in the 6 x 3 block at the top right, and
        // is mirrored into the 3 x 6 block at the bottom left.
        c.set(n - 11 + k % 3, k / 3, bit);
        c.set(k / 3, n - 11 + k % 3, bit);
    }
}

void drawMicroFormat(Canvas& c, int format)
{
    for (int i = 0; i < 15; ++i) {
        // The most significant bit comes first: bits go along row 8 over columns 1-8, then up
        // column 8 over rows 7 to 1.
        const bool bit = (format >> (14 - i)) & 1;
        if (i < 8)
            c.set(8, i + 1, bit);
        else
            c.set(15 - i, 8, bit);
    }
}

} // namespace

BitMatrix buildQrMatrix(int version, QrEccLevel level, int mask, const BitBuffer& bits)
{
    Canvas c(qrSize(version));
    drawQrFunctions(c, version);
    drawQrFormat(c, qrFormatBits(static_cast<QrLevel>(level), mask)); // reserves the format areas before the data go in
    drawQrVersion(c, version);
    placeBits(c, bits, true, mask);
    return std::move(c.modules);
}

BitMatrix buildMicroQrMatrix(int version, int symbolNumber, int microMask, const BitBuffer& bits)
{
    const int n = microQrSize(version);
    Canvas c(n);
    drawFinder(c, 0, 0);
    // Micro QR has its timing on row 0 and column 0, so placeBits skips no timing column.
    for (int i = 8; i < n; ++i) {
        c.set(0, i, i % 2 == 0);
        c.set(i, 0, i % 2 == 0);
    }
    drawMicroFormat(c, microQrFormatBits(symbolNumber, microMask));
    // The Micro mask 0-3 is turned into its QR pattern reference before masking.
    placeBits(c, bits, false, kMicroQrMaskPatterns[static_cast<std::size_t>(microMask)]);
    return std::move(c.modules);
}

} // namespace kalvora::encoders::pack
