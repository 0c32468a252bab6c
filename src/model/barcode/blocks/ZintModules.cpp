/*
 * Encodes a request with libzint and turns the result into plain modules. encodeWithZint creates a
 * zint_symbol, owned by a unique_ptr that frees it on every return. It sets the symbology, the
 * input mode (GS1 with parenthesised identifiers, or Unicode) and the check-digit option, then
 * encodes the UTF-8 bytes. A failed encode, or an empty symbol, gives a ZintModules with only
 * error set. Otherwise modulesOf unpacks libzint's row bit-packed data into one byte a module,
 * copying the row heights and the human-readable text.
 */
#include "model/barcode/blocks/ZintModules.h"

#include <zint.h>

#include <memory>

namespace kalvora {

namespace {

// Lets unique_ptr release the symbol with ZBarcode_Delete.
struct ZintDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// option_2 of the symbologies whose check digit is optional.
void setCheckDigit(zint_symbol& symbol, bool checkDigit)
{
    // Only the listed symbologies read option_2 as a check-digit switch; every other symbology
    // keeps its default.
    switch (symbol.symbology) {
    case BARCODE_CODE39:
    case BARCODE_EXCODE39:
    case BARCODE_MSI_PLESSEY:
    case BARCODE_C25STANDARD:
    case BARCODE_C25INTER:
    case BARCODE_C25IATA:
    case BARCODE_C25LOGIC:
    case BARCODE_C25IND: symbol.option_2 = checkDigit ? 1 : 0; break;
    case BARCODE_CODE11:
        symbol.option_2 = checkDigit ? 0 : 2; // two check digits, or none
        break;
    default: break;
    }
}

// Matrix symbols have square modules; the linear and stacked symbologies do not.
bool isMatrix(int symbology)
{
    return symbology == BARCODE_QRCODE || symbology == BARCODE_DATAMATRIX || symbology == BARCODE_AZTEC;
}

ZintModules modulesOf(const zint_symbol& symbol)
{
    ZintModules m;
    m.rows = symbol.rows;
    m.width = symbol.width;
    m.squareModules = isMatrix(symbol.symbology);
    // One byte a module, row after row. For example, 3 rows of 95 modules take 285 entries.
    m.dark.resize(std::size_t(m.rows) * std::size_t(m.width));
    // Module c of a row is bit c & 7 of byte c >> 3. Module 10, for example, is bit 2 of byte 1.
    for (int r = 0; r < m.rows; ++r) {
        m.rowHeights.push_back(symbol.row_height[r]);
        for (int c = 0; c < m.width; ++c)
            m.dark[std::size_t(r * m.width + c)] = (symbol.encoded_data[r][c >> 3] >> (c & 7)) & 1;
    }
    // libzint's text holds the human-readable line, copied up to its terminating zero.
    m.text = reinterpret_cast<const char*>(symbol.text);
    return m;
}

} // namespace

ZintModules encodeWithZint(const ZintRequest& request)
{
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        ZintModules failed;
        failed.error = "out of memory";
        return failed;
    }
    symbol->symbology = request.symbology;
    // In GS1 mode, libzint reads application identifiers written in parentheses; otherwise the
    // bytes are read as Unicode text.
    symbol->input_mode = request.gs1 ? (GS1_MODE | GS1PARENS_MODE) : UNICODE_MODE;
    setCheckDigit(*symbol, request.checkDigit);
    const auto* bytes = reinterpret_cast<const unsigned char*>(request.data.data());
    const int result = ZBarcode_Encode(symbol.get(), bytes, int(request.data.size()));
    // Results below ZINT_ERROR are warnings and still count as success. A symbol with no rows or
    // no width is treated as a failure as well.
    if (result >= ZINT_ERROR || symbol->rows <= 0 || symbol->width <= 0) {
        ZintModules failed;
        // libzint's own message is used when it gives one, with a fixed message otherwise.
        failed.error = symbol->errtxt[0] ? symbol->errtxt : "encoding failed";
        return failed;
    }
    return modulesOf(*symbol);
}

} // namespace kalvora
