/*
 * Builds the single data segment of a QR symbol. makeQrSegment picks the mode, automatically or as
 * requested, and checks every byte against it before writing anything. It then writes the mode's
 * data bits and sets the character count. Errors give the 1-based position of the first byte that
 * does not fit.
 */
#include "encoders/pack/QrDataSegment.h"

#include "encoders/gs1/Gs1Settings.h"
#include "encoders/packresult/PackMessages.h"

namespace kalvora::encoders::pack {
namespace {

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Bytes and Kanji accept any byte here; Kanji pairs are checked later, in writeKanji.
bool fitsMode(QrMode mode, unsigned char c, bool gs1)
{
    switch (mode) {
    case QrMode::QrNumeric: return isDigit(c);
    case QrMode::QrAlphanumeric: return qrAlphanumericValue(c) >= 0 || (gs1 && c == gs1::kGroupSeparator);
    default: return true;
    }
}

// Automatic mode picks numeric, then alphanumeric, then bytes, and never Kanji. Empty input keeps
// both flags true and is numeric.
QrMode automaticMode(std::string_view bytes, bool gs1)
{
    bool numeric = true, alphanumeric = true;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        numeric = numeric && isDigit(c);
        alphanumeric = alphanumeric && fitsMode(QrMode::QrAlphanumeric, c, gs1);
    }
    return numeric ? QrMode::QrNumeric : alphanumeric ? QrMode::QrAlphanumeric : QrMode::QrBytes;
}

void writeNumeric(QrSegment& s)
{
    qrNumericBits(s.chars, [&s](int value, int width) { s.bits.append(static_cast<std::uint32_t>(value), width); });
    s.count = static_cast<int>(s.chars.size());
}

// Under GS1 the separator becomes "%" and a literal "%" becomes "%%". "A<GS>B%" becomes "A%B%%",
// and the count is the escaped length, 5.
void writeAlphanumeric(QrSegment& s, bool gs1)
{
    std::string chars;
    for (char c : s.chars) {
        if (gs1 && c == gs1::kGroupSeparator)
            chars += '%';
        else if (gs1 && c == '%')
            chars += "%%";
        else
            chars += c;
    }
    s.chars = chars;
    qrAlphanumericBits(chars, [&s](int value, int width) { s.bits.append(static_cast<std::uint32_t>(value), width); });
    s.count = static_cast<int>(chars.size());
}

void writeKanji(QrSegment& s)
{
    const std::string& d = s.chars;
    for (std::size_t i = 0; i < d.size(); i += 2) {
        // An odd trailing byte has no partner and is refused like an invalid pair.
        const int v = i + 1 < d.size()
                          ? qrKanjiValue(static_cast<unsigned char>(d[i]), static_cast<unsigned char>(d[i + 1]))
                          : -1;
        if (v < 0) {
            const auto bad = static_cast<unsigned char>(d[i]);
            // Reports the 1-based position of the pair's first byte and stops; bits already
            // written for earlier pairs stay in the segment.
            s.error = makeError(PackErrorCode::erCharOutOfSet, messages::charOutOfSet(static_cast<int>(i) + 1, bad),
                                static_cast<int>(i) + 1);
            return;
        }
        s.bits.append(static_cast<std::uint32_t>(v), 13);
    }
    // Kanji counts characters, which are byte pairs: 6 bytes give 3.
    s.count = static_cast<int>(d.size() / 2);
}

} // namespace

QrSegment makeQrSegment(std::string_view bytes, QrMode requested, bool gs1)
{
    QrSegment s;
    s.mode = requested == QrMode::QrAutomatic ? automaticMode(bytes, gs1) : requested;
    s.chars = std::string(bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Every byte is checked before any bits are written, so a failed segment has no data bits.
        if (!fitsMode(s.mode, c, gs1)) {
            s.error = makeError(PackErrorCode::erCharOutOfSet, messages::charOutOfSet(static_cast<int>(i) + 1, c),
                                static_cast<int>(i) + 1);
            return s;
        }
    }
    switch (s.mode) {
    case QrMode::QrNumeric: writeNumeric(s); break;
    case QrMode::QrAlphanumeric: writeAlphanumeric(s, gs1); break;
    case QrMode::QrKanji: writeKanji(s); break;
    default:
        // Bytes mode writes each byte as 8 bits, and the count is the byte count.
        for (char c : bytes)
            s.bits.append(static_cast<unsigned char>(c), 8);
        s.count = static_cast<int>(bytes.size());
        break;
    }
    return s;
}

// QrBytes and anything not listed map to Byte.
encoders::QrMode dataMode(QrMode mode)
{
    switch (mode) {
    case QrMode::QrNumeric: return encoders::QrMode::Numeric;
    case QrMode::QrAlphanumeric: return encoders::QrMode::Alphanumeric;
    case QrMode::QrKanji: return encoders::QrMode::Kanji;
    default: return encoders::QrMode::Byte;
    }
}

} // namespace kalvora::encoders::pack
