/*
 * Maps the pack's barcode symbologies onto libzint symbology codes and builds the ZintRequest for
 * a value. A table indexed by the enumeration gives each symbology's libzint code, or 0 when it
 * has none. packSymbologyDrawn answers from the table, and packSymbologyFor swaps EAN-8 and EAN-13
 * by value length. zintRequestFor then fills in the data, check-digit and GS1 flags, adjusts
 * eight-digit EAN values and turns an SSCC into its AI 00 element string.
 */
#include "model/barcode/blocks/PackSymbology.h"

#include "encoders/linear/DigitRules.h"

#include <zint.h>

#include <array>

namespace kalvora {

namespace {

using S = TpsBarcodeSymbology;

// libzint's symbology for each value, in the order of the enumeration; 0 where it has none.
constexpr std::array<int, 55> zintSymbologies{0,
                                              BARCODE_EANX,
                                              BARCODE_EANX,
                                              BARCODE_CODABAR,
                                              BARCODE_CODE39,
                                              BARCODE_EXCODE39,
                                              BARCODE_CODE93,
                                              BARCODE_CODE93,
                                              BARCODE_CODE128,
                                              BARCODE_CODABAR,
                                              BARCODE_C25LOGIC,
                                              BARCODE_C25INTER,
                                              BARCODE_C25STANDARD,
                                              BARCODE_C25IND,
                                              BARCODE_C25IATA,
                                              0,
                                              BARCODE_ITF14,
                                              BARCODE_ISBNX,
                                              BARCODE_EANX,
                                              BARCODE_EANX,
                                              BARCODE_UPCA,
                                              BARCODE_UPCE,
                                              BARCODE_UPCE,
                                              BARCODE_ITF14,
                                              BARCODE_ITF14,
                                              BARCODE_EANX,
                                              BARCODE_EANX,
                                              BARCODE_MSI_PLESSEY,
                                              BARCODE_POSTNET,
                                              BARCODE_PLANET,
                                              BARCODE_RM4SCC,
                                              0,
                                              BARCODE_KIX,
                                              0,
                                              BARCODE_RM4SCC,
                                              0,
                                              0,
                                              0,
                                              BARCODE_GS1_128,
                                              0,
                                              BARCODE_CODE11,
                                              BARCODE_PZN,
                                              BARCODE_PDF417,
                                              BARCODE_CODABLOCKF,
                                              BARCODE_GS1_128,
                                              0,
                                              BARCODE_CODE16K,
                                              BARCODE_CODABAR,
                                              BARCODE_FIM,
                                              BARCODE_TELEPEN,
                                              BARCODE_USPS_IMAIL,
                                              BARCODE_AUSPOST,
                                              BARCODE_DATAMATRIX,
                                              BARCODE_QRCODE,
                                              BARCODE_AZTEC};

// An SSCC is the element string of AI 00: a bare number gets the AI, and 17 digits also get
// their check digit.
std::string ssccElementString(const std::string& value)
{
    // Values already written as element strings, starting with a parenthesis or a bracket, pass
    // through unchanged.
    if (value.starts_with('(') || value.starts_with('['))
        return value;
    // Seventeen digits get "(00)" in front and their mod-10 check digit appended, giving the full
    // eighteen digits of AI 00.
    if (value.size() == 17 && encoders::AllDigits(value))
        return "(00)" + value + encoders::Mod10CheckDigit(value);
    // Any other value only gets the "(00)" prefix, and the value's own content is left as given.
    return "(00)" + value;
}

} // namespace

TpsBarcodeSymbology packSymbologyFor(TpsBarcodeSymbology type, const QString& value)
{
    // value.size() counts UTF-16 code units, so only exactly 8 or 13 trigger the swap.
    if (type == S::bcEan13 && value.size() == 8)
        return S::bcEan8;
    if (type == S::bcEan8 && value.size() == 13)
        return S::bcEan13;
    return type;
}

bool packSymbologyDrawn(TpsBarcodeSymbology type)
{
    const auto i = static_cast<std::size_t>(type);
    // Values past the end of the table and entries of 0 both count as not drawable.
    return i < zintSymbologies.size() && zintSymbologies[i] != 0;
}

ZintRequest zintRequestFor(TpsBarcodeSymbology type, const QString& value, bool checkDigit)
{
    ZintRequest request;
    const auto i = static_cast<std::size_t>(type);
    // Out-of-range types get symbology 0, just like table entries without a libzint code.
    request.symbology = i < zintSymbologies.size() ? zintSymbologies[i] : 0;
    request.data = value.toStdString();
    request.checkDigit = checkDigit;
    // Only bcUccEan128 and bcSSCC set the GS1 flag, even though other entries in the table also
    // map to GS1 codes.
    request.gs1 = type == S::bcUccEan128 || type == S::bcSSCC;
    // libzint reads eight EAN digits as the start of an EAN-13; with the check digit flag it
    // takes them as a complete EAN-8.
    if (request.symbology == BARCODE_EANX && value.size() == 8)
        request.symbology = BARCODE_EANX_CHK;
    // The SSCC element string is built last, from the data already copied into the request.
    if (type == S::bcSSCC)
        request.data = ssccElementString(request.data);
    return request;
}

} // namespace kalvora
