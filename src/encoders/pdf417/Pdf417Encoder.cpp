/*
 * Builds PDF417 symbols. The content first becomes data codewords through the chosen compaction
 * mode. For a standard or truncated symbol, this code then adds a length descriptor, chooses the
 * error-correction level and the rows x columns, pads with 900, appends the Reed-Solomon codewords
 * and renders the rows. For MicroPDF417 it picks the first matching size from the standard's
 * table, pads to that size's capacity, adds that size's fixed count of error-correction codewords
 * and renders with row address patterns. Any failure returns a symbol that carries only the error.
 */
#include "encoders/pdf417/Pdf417Encoder.h"

#include <cstddef>

#include "encoders/packresult/PackMessages.h"
#include "encoders/pdf417/Pdf417ErrorCorrection.h"
#include "encoders/pdf417/MicroPdf417Tables.h"
#include "encoders/pdf417/Pdf417DataCodewords.h"
#include "encoders/pdf417/Pdf417Layout.h"
#include "encoders/pdf417/Pdf417RowStrings.h"

#include <algorithm>
#include <array>

namespace kalvora::encoders::pdf417 {
namespace {

// Codeword 900 used as padding up to the symbol's capacity.
constexpr int kPad = 900;
constexpr int kMaxCodewords = 929;
constexpr int kMaxMicroData = 125;
constexpr int kMaxMicroCols = 4;

Pdf417Symbol failed(pack::PackError error)
{
    Pdf417Symbol symbol;
    symbol.error = std::move(error);
    return symbol;
}

Pdf417Symbol failed(std::string_view text)
{
    return failed(pack::makeError(pack::PackErrorCode::erBadData, std::string(text)));
}

bool supportedEcwCount(int count)
{
    static constexpr std::array<int, 12> kLarge{18, 21, 26, 32, 38, 44, 50, 64, 128, 256, 512};
    return (count >= 2 && count <= 16) || std::find(kLarge.begin(), kLarge.end(), count) != kLarge.end();
}

Pdf417Symbol standardSymbol(std::vector<int> data, const Pdf417Params& params)
{
    // n0 counts the data plus the length descriptor codeword that leads the symbol.
    const int n0 = 1 + static_cast<int>(data.size());
    // An explicit level is capped at 8; a negative one is chosen from n0, before any
    // error-correction codewords are counted.
    const int level = params.securityLevel >= 0 ? std::min(params.securityLevel, 8) : automaticLevel(n0);
    // The error-correction count is 2^(level + 1): level 2 gives 8, level 8 gives 512.
    const int ecw = 2 << level;
    // Example: 20 data codewords give n0 = 21, level 2 and 8 error-correction codewords, so n =
    // 29; chooseLayout yields 10 rows x 3 columns, a total of 30, and one pad codeword.
    const Pdf417Layout layout = chooseLayout(n0 + ecw, params.rows, params.cols);
    if (layout.error.failed())
        return failed(layout.error);
    const int total = layout.rows * layout.cols;
    if (!supportedEcwCount(ecw))
        return failed(pack::messages::kPdf417BadEcwCount);
    if (total > kMaxCodewords)
        return failed(pack::messages::kPdf417Max929);
    Pdf417Symbol symbol;
    symbol.codewords.reserve(static_cast<std::size_t>(total));
    // The length descriptor counts every codeword except the error correction: itself, the data
    // and the padding (22 in the example above).
    symbol.codewords.push_back(total - ecw);
    symbol.codewords.insert(symbol.codewords.end(), data.begin(), data.end());
    symbol.codewords.resize(static_cast<std::size_t>(total - ecw), kPad);
    // The Reed-Solomon codewords cover the descriptor, the data and the padding, so the padding
    // must be in place before this call.
    const std::vector<int> ecc = errorCorrectionCodewords(symbol.codewords, ecw);
    symbol.codewords.insert(symbol.codewords.end(), ecc.begin(), ecc.end());
    symbol.rows = pdf417Rows(symbol.codewords, layout.rows, layout.cols, level, params.kind == Pdf417Kind::pkTruncated);
    symbol.usedRows = layout.rows;
    symbol.usedCols = layout.cols;
    symbol.usedEcl = level;
    return symbol;
}

// Returns the first size in table order that fits the constraints and has enough capacity; a row
// or column count of 0 or less matches any size. The pointer points into the static table.
const MicroPdf417Size* findMicroSize(int dataCount, int rows, int cols)
{
    for (const MicroPdf417Size& size : microPdf417Sizes()) {
        if ((cols > 0 && size.columns != cols) || (rows > 0 && size.rows != rows))
            continue;
        if (size.dataCapacity() >= dataCount)
            return &size;
    }
    return nullptr;
}

Pdf417Symbol microSymbol(std::vector<int> data, const Pdf417Params& params)
{
    const int dataCount = static_cast<int>(data.size());
    // A column request above 4 is clamped to 4, the widest MicroPDF417 size.
    const MicroPdf417Size* size = findMicroSize(dataCount, params.rows, std::min(params.cols, kMaxMicroCols));
    if (!size)
        return failed(pack::messages::kPdf417Capacity);
    if (dataCount > kMaxMicroData)
        return failed(pack::messages::kMicroPdf417Max125);
    Pdf417Symbol symbol;
    // MicroPDF417 has no length descriptor: the data is padded straight up to the size's capacity.
    symbol.codewords = std::move(data);
    symbol.codewords.resize(static_cast<std::size_t>(size->dataCapacity()), kPad);
    const std::vector<int> ecc = errorCorrectionCodewords(symbol.codewords, size->errorCodewords);
    symbol.codewords.insert(symbol.codewords.end(), ecc.begin(), ecc.end());
    symbol.rows = microPdf417Rows(symbol.codewords, *size);
    symbol.usedRows = size->rows;
    symbol.usedCols = size->columns;
    // The level is reported as 0 for MicroPDF417 because the chosen size fixes the
    // error-correction count.
    symbol.usedEcl = 0;
    return symbol;
}

} // namespace

Pdf417Symbol encodePdf417(std::string_view utf8, const Pdf417Params& params)
{
    DataCodewords data = encodeDataCodewords(utf8, params.mode);
    if (data.error.failed())
        return failed(std::move(data.error));
    // Truncated symbols go the standard way; only pkMicro takes the micro path.
    if (params.kind == Pdf417Kind::pkMicro)
        return microSymbol(std::move(data.codewords), params);
    return standardSymbol(std::move(data.codewords), params);
}

} // namespace kalvora::encoders::pdf417
