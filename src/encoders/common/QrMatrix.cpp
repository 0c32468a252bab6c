/*
 * Builds QR Code and Micro QR matrices as two parallel bit matrices: modules for colours, and
 * function for the modules that patterns own. Callers draw the function patterns with a
 * placeholder format area, then place codewords into the free modules. A mask then flips only free
 * modules, and finally the format is redrawn with the real level and mask. placeBits and applyMask
 * both read function, so patterns must come first.
 */
#include "encoders/common/QrMatrix.h"

#include "encoders/common/QrAlignmentCentres.h"
#include "encoders/common/QrFormatInfo.h"
#include "encoders/common/QrMaskPatterns.h"

#include <algorithm>
#include <cstdlib>

namespace kalvora::encoders {
namespace {

void setFunction(QrMatrix& m, int x, int y, bool dark)
{
    m.modules.set(x, y, dark);
    m.function.set(x, y, true);
}

// 7 x 7 finder centred at (cx, cy) with its light separator ring, clipped to the symbol.
void drawFinder(QrMatrix& m, int cx, int cy)
{
    const int n = m.modules.width();
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= n || y >= n)
                continue;
            // Ring is the Chebyshev distance: rings 0 and 1 form the 3 x 3 core and ring 3 the
            // border, while rings 2 and 4 stay light, ring 4 being the separator.
            const int ring = std::max(std::abs(dx), std::abs(dy));
            setFunction(m, x, y, ring != 2 && ring != 4);
        }
}

void drawAlignment(QrMatrix& m, int cx, int cy)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            setFunction(m, cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
}

void drawVersion(QrMatrix& m, int version)
{
    const int bits = qrVersionBits(version);
    const int n = m.modules.width();
    for (int i = 0; i < 18; ++i) {
        const bool dark = (bits >> i) & 1;
        // Bit i goes to column n - 11 + i mod 3, row i / 3 of the top right block, and to the
        // mirrored spot at bottom left; bit 0 sits at (n - 11, 0).
        const int a = n - 11 + i % 3, b = i / 3;
        setFunction(m, a, b, dark);
        setFunction(m, b, a, dark);
    }
}

template <int Mask> void applyMask(QrMatrix& m)
{
    const int n = m.modules.width();
    for (int y = 0; y < n; ++y) {
        const std::uint8_t* function = m.function.row(y);
        std::uint8_t* row = m.modules.row(y);
        for (int x = 0; x < n; ++x)
            row[x] ^= std::uint8_t(!function[x] && qrMaskCondition<Mask>(y, x));
    }
}

// The bits of the codewords, most significant first, up and down two-module columns from the
// bottom right, skipping function modules (ISO/IEC 18004 7.7.3); QR Code passes over the vertical
// timing pattern in column 6. Modules left over stay light.
void placeBits(QrMatrix& m, std::span<const int> codewords, bool skipColumn6)
{
    const int n = m.modules.width();
    const long total = long(codewords.size()) * 8;
    long i = 0;
    bool upward = true;
    // Column pairs move left two at a time, alternating upward and downward; within a pair the
    // right module is filled before the left.
    for (int right = n - 1; right >= 1; right -= 2, upward = !upward) {
        if (skipColumn6 && right == 6)
            right = 5;
        for (int vert = 0; vert < n; ++vert) {
            const int y = upward ? n - 1 - vert : vert;
            for (int x = right; x >= right - 1; --x) {
                if (m.function.get(x, y))
                    continue;
                // Free modules past the last bit stay light, as the remainder bits.
                const bool dark = i < total && ((codewords[i >> 3] >> (7 - (i & 7))) & 1);
                m.modules.set(x, y, dark);
                ++i;
            }
        }
    }
}

} // namespace

QrMatrix qrFunctionPatterns(int version)
{
    const int n = qrSize(version);
    QrMatrix m{BitMatrix(n, n), BitMatrix(n, n)};
    for (int i = 0; i < n; ++i) {
        // Timing lines span the full side first; the finders drawn next overwrite their ends.
        setFunction(m, 6, i, i % 2 == 0);
        setFunction(m, i, 6, i % 2 == 0);
    }
    drawFinder(m, 3, 3);
    drawFinder(m, n - 4, 3);
    drawFinder(m, 3, n - 4);
    const auto centres = qrAlignmentCentres(version);
    const int last = int(centres.size()) - 1;
    for (int i = 0; i <= last; ++i)
        for (int j = 0; j <= last; ++j)
            if (!((i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0)))
                drawAlignment(m, centres[i], centres[j]);
    qrDrawFormat(m, QrLevel::M, 0); // reserves the area; redrawn with the real values
    if (version >= 7)
        drawVersion(m, version);
    return m;
}

QrMatrix microQrFunctionPatterns(int version)
{
    const int n = microQrSize(version);
    QrMatrix m{BitMatrix(n, n), BitMatrix(n, n)};
    drawFinder(m, 3, 3);
    for (int i = 8; i < n; ++i) {
        setFunction(m, i, 0, i % 2 == 0);
        setFunction(m, 0, i, i % 2 == 0);
    }
    microQrDrawFormat(m, 0, 0); // reserves the area; redrawn with the real values
    return m;
}

void qrPlaceCodewords(QrMatrix& m, std::span<const int> codewords)
{
    placeBits(m, codewords, true);
}

void microQrPlaceCodewords(QrMatrix& m, std::span<const int> codewords)
{
    placeBits(m, codewords, false);
}

void qrApplyMask(QrMatrix& m, int mask)
{
    using Apply = void (*)(QrMatrix&);
    static constexpr Apply kApply[8] = {applyMask<0>, applyMask<1>, applyMask<2>, applyMask<3>,
                                        applyMask<4>, applyMask<5>, applyMask<6>, applyMask<7>};
    // The table picks the template once per call rather than switching per module; mask & 7 keeps
    // any value in range.
    kApply[mask & 7](m);
}

void qrDrawFormat(QrMatrix& m, QrLevel level, int mask)
{
    const int bits = qrFormatBits(level, mask);
    const int n = m.modules.width();
    auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    for (int i = 0; i <= 5; ++i)
        setFunction(m, 8, i, bit(i));
    // Row 6 is timing, so bit 6 moves to row 7; likewise bits 9-14 run from column 5 to 0,
    // skipping column 6.
    setFunction(m, 8, 7, bit(6));
    setFunction(m, 8, 8, bit(7));
    setFunction(m, 7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        setFunction(m, 14 - i, 8, bit(i));
    // Second copy: bits 0-7 run leftward along row 8 from the right edge, and bits 8-14 run down
    // column 8 to the bottom.
    for (int i = 0; i < 8; ++i)
        setFunction(m, n - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        setFunction(m, 8, n - 15 + i, bit(i));
    setFunction(m, 8, n - 8, true);
}

void microQrDrawFormat(QrMatrix& m, int symbolNumber, int microMask)
{
    const int bits = microQrFormatBits(symbolNumber, microMask);
    for (int i = 0; i < 15; ++i) {
        // Bit 14 goes first, at (1, 8). Bits 14-7 run right along row 8 to column 8, and bits 6-0
        // run up column 8 from row 7 to row 1.
        const bool dark = ((bits >> (14 - i)) & 1) != 0;
        if (i < 8)
            setFunction(m, i + 1, 8, dark);
        else
            setFunction(m, 8, 15 - i, dark);
    }
}

} // namespace kalvora::encoders
