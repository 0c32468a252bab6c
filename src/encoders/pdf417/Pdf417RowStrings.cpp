/*
 * Renders codewords as strings of '0' and '1' modules, one string per symbol row. A standard row
 * is made of the start pattern, the left row indicator, the data codewords, the right row
 * indicator and the stop pattern, all in the row's cluster. A truncated row drops the right
 * indicator and the stop pattern. A MicroPDF417 row has row address patterns on both sides, plus a
 * centre one for 3 and 4 columns, and ends in one bar module. The codeword list must hold rows x
 * columns entries in row order.
 */
#include "encoders/pdf417/Pdf417RowStrings.h"

#include <cstddef>

#include "encoders/pdf417/Pdf417Patterns.h"

namespace kalvora::encoders::pdf417 {
namespace {

constexpr const char* kStart = "11111111010101000";
constexpr const char* kStop = "111111101000101001";
constexpr int kPatternWidth = 17, kRapWidth = 10, kRapCount = 52;

// Left and right row indicators of row r (ISO/IEC 15438, 5.3.3).
struct Indicators {
    int left;
    int right;
};

Indicators rowIndicators(int r, int rows, int cols, int level)
{
    // Each group of three rows adds 30 to the indicator values: rows 3-5 use base 30.
    const int base = 30 * (r / 3);
    const int rowPart = (rows - 1) / 3;
    const int levelPart = level * 3 + (rows - 1) % 3;
    const int colPart = cols - 1;
    // The row count, level and column count rotate through the three clusters. Example: 10 rows, 3
    // columns, level 2 give 3, 6 and 2; row 0 is left 3 and right 2, row 1 is left 6 and right 3,
    // row 2 is left 2 and right 6.
    switch (r % 3) {
    case 0: return {base + rowPart, base + colPart};
    case 1: return {base + levelPart, base + rowPart};
    default: return {base + colPart, base + levelPart};
    }
}

int nextAddress(int address, int step)
{
    // Addresses wrap from 52 back to 1: nextAddress(52, 1) is 1, and a step of 0 returns the
    // address unchanged.
    return (address - 1 + step) % kRapCount + 1;
}

} // namespace

// Writes the low `width` bits of value, most significant first, as '0' and '1'; the buffer holds
// at most 32 modules.
void appendModules(std::string& row, std::uint32_t value, int width)
{
    char modules[32];
    for (int i = 0; i < width; ++i)
        modules[i] = static_cast<char>('0' + ((value >> (width - 1 - i)) & 1u));
    row.append(modules, static_cast<std::size_t>(width));
}

std::vector<std::string> pdf417Rows(const std::vector<int>& codewords, int rows, int cols, int level, bool truncated)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        // Standard rows cycle through cluster indexes 0, 1, 2 starting at row 0.
        const int cluster = r % 3;
        const Indicators ind = rowIndicators(r, rows, cols, level);
        std::string row;
        row.reserve(static_cast<std::size_t>(kPatternWidth * (cols + 4) + 1));
        row = kStart;
        appendModules(row, codewordPattern(cluster, ind.left), kPatternWidth);
        for (int c = 0; c < cols; ++c)
            appendModules(row, codewordPattern(cluster, codewords[static_cast<std::size_t>(r * cols + c)]),
                          kPatternWidth);
        // A truncated row ends in a single bar module instead of the right indicator and the stop
        // pattern.
        if (truncated) {
            row += '1';
        } else {
            appendModules(row, codewordPattern(cluster, ind.right), kPatternWidth);
            row += kStop;
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<std::string> microPdf417Rows(const std::vector<int>& codewords, const MicroPdf417Size& size)
{
    // The centre address pattern goes before column 1 with 3 columns and before column 2 with 4;
    // -1 never matches, so 1 and 2 column sizes have none.
    const int centreBefore = size.columns == 3 ? 1 : size.columns == 4 ? 2 : -1;
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(size.rows));
    for (int r = 0; r < size.rows; ++r) {
        // Micro rows start at the size's first cluster and cycle from there.
        const int cluster = (size.firstCluster + r) % 3;
        std::string row;
        row.reserve(static_cast<std::size_t>(kPatternWidth * size.columns + 3 * kRapWidth + 1));
        // Every address column advances by one per row from its starting address in the size
        // table, wrapping after 52.
        appendModules(row, sideRowAddressPattern(nextAddress(size.leftRap, r)), kRapWidth);
        for (int c = 0; c < size.columns; ++c) {
            if (c == centreBefore)
                appendModules(row, centreRowAddressPattern(nextAddress(size.centreRap, r)), kRapWidth);
            const int cw = codewords[static_cast<std::size_t>(r * size.columns + c)];
            appendModules(row, codewordPattern(cluster, cw), kPatternWidth);
        }
        appendModules(row, sideRowAddressPattern(nextAddress(size.rightRap, r)), kRapWidth);
        // A final bar module closes each micro row.
        row += '1';
        out.push_back(std::move(row));
    }
    return out;
}

} // namespace kalvora::encoders::pdf417
