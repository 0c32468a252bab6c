/*
 * Turns the content bytes into PDF417 data codewords. Every byte is first checked against the
 * characters the chosen mode accepts. Only when all of them pass are the bytes handed to text,
 * byte or numeric compaction, or to the automatic walk. The first byte that fails stops the work
 * and yields an error with its 1-based position and no codewords.
 */
#include "encoders/pdf417/Pdf417DataCodewords.h"

#include <cstddef>

#include "encoders/pdf417/Pdf417Compaction.h"
#include "encoders/packresult/PackMessages.h"

#include <cctype>

namespace kalvora::encoders::pdf417 {
namespace {

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(unsigned char c)
{
    return std::isxdigit(c) != 0;
}

bool acceptedBy(Pdf417Mode mode, unsigned char c)
{
    switch (mode) {
    // Alphanumeric mode takes only ASCII that a text sub-mode can hold.
    case Pdf417Mode::psPDF417Alphanumeric: return c < 128 && isTextCompactable(c);
    case Pdf417Mode::psPDF417BinaryHex: return isHexDigit(c);
    case Pdf417Mode::psPDF417Numeric: return isDigit(c);
    case Pdf417Mode::psPDF417Binary:
    // Binary and automatic modes accept every byte value.
    case Pdf417Mode::psPDF417AutoCode: return true;
    }
    return true;
}

// Only valid hex digits reach this function, because encodeDataCodewords validates the input
// first.
int hexValue(char c)
{
    return isDigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
}

std::string hexToBytes(std::string_view hex)
{
    // An odd count of digits gets a leading '0': "ABC" becomes "0ABC", which gives the bytes 0x0A
    // and 0xBC.
    std::string padded = hex.size() % 2 != 0 ? "0" + std::string(hex) : std::string(hex);
    std::string bytes;
    bytes.reserve(padded.size() / 2);
    for (std::size_t i = 0; i < padded.size(); i += 2)
        bytes += static_cast<char>(hexValue(padded[i]) * 16 + hexValue(padded[i + 1]));
    return bytes;
}

} // namespace

DataCodewords encodeDataCodewords(std::string_view bytes, Pdf417Mode mode)
{
    DataCodewords result;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The whole input is checked before any compaction, so a failure leaves the codeword list
        // empty.
        if (!acceptedBy(mode, c)) {
            result.error =
                pack::makeError(pack::PackErrorCode::erBadData,
                                pack::messages::pdf417BadChar(static_cast<int>(i) + 1, c), static_cast<int>(i) + 1);
            return result;
        }
    }
    switch (mode) {
    case Pdf417Mode::psPDF417Alphanumeric: appendTextCompaction(bytes, result.codewords); break;
    case Pdf417Mode::psPDF417Binary: appendByteCompaction(bytes, result.codewords); break;
    // In hex mode the digits are packed two per byte first, and the bytes go through byte
    // compaction.
    case Pdf417Mode::psPDF417BinaryHex: appendByteCompaction(hexToBytes(bytes), result.codewords); break;
    case Pdf417Mode::psPDF417Numeric: appendNumericCompaction(bytes, result.codewords); break;
    case Pdf417Mode::psPDF417AutoCode: result.codewords = autoCodeCodewords(bytes); break;
    }
    return result;
}

} // namespace kalvora::encoders::pdf417
