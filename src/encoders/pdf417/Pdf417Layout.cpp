/*
 * Picks the error-correction level and the grid of a standard or truncated PDF417 symbol. A
 * requested row count fixes the rows, and the columns are derived from n. Otherwise a requested
 * column count fixes the columns. Otherwise the grid is about three times as tall as wide. Every
 * result passes through checked, which raises rows to at least 3 and fails beyond 90 rows or 30
 * columns.
 */
#include "encoders/pdf417/Pdf417Layout.h"

#include "encoders/packresult/PackMessages.h"

#include <cmath>

namespace kalvora::encoders::pdf417 {
namespace {

constexpr int kMinRows = 3, kMaxRows = 90, kMinCols = 3, kMaxCols = 30, kMaxCodewords = 929;

Pdf417Layout maxDataError()
{
    return Pdf417Layout{0, 0,
                        pack::makeError(pack::PackErrorCode::erBadData, std::string(pack::messages::kPdf417MaxData))};
}

// Columns are not raised to a minimum here; only the caller's requested count is.
Pdf417Layout checked(int rows, int cols)
{
    if (rows > kMaxRows || cols > kMaxCols)
        return maxDataError();
    return Pdf417Layout{std::max(rows, kMinRows), cols, {}};
}

} // namespace

int roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which by default rounds half to even: 2.5 gives
    // 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

int automaticLevel(int codewords)
{
    if (codewords <= 40)
        return 2;
    if (codewords <= 160)
        return 3;
    if (codewords <= 320)
        return 4;
    if (codewords <= 863)
        return 5;
    return 6;
}

Pdf417Layout chooseLayout(int n, int requestedRows, int requestedCols)
{
    if (n > kMaxCodewords)
        return maxDataError();
    if (requestedRows > 0) {
        const int rows = std::max(requestedRows, kMinRows);
        // Example: n = 29 with 5 rows gives round(5.8) + 1 = 7 columns.
        return checked(rows, roundHalfEven(static_cast<double>(n) / rows) + 1);
    }
    if (requestedCols > 0) {
        const int cols = std::max(requestedCols, kMinCols);
        return checked(roundHalfEven(static_cast<double>(n) / cols) + 1, cols);
    }
    // Example: n = 29 gives c = round(3.11) = 3, rows = 9 + 1 because 27 < 29, and 10 x 3 = 30
    // already holds n, so c stays 3.
    int c = roundHalfEven(std::sqrt(static_cast<double>(n) / 3.0));
    int rows = 3 * c + (3 * c * c < n ? 1 : 0);
    if (rows * c < n)
        ++c;
    return checked(rows, c);
}

} // namespace kalvora::encoders::pdf417
