/*
 * Encodes content as a QR Code or Micro QR symbol. The mask is checked first, the content goes
 * through the GS1 conversion, and the conversion's text becomes one segment in a single mode. The
 * builder then tries each version from the smallest, or only the fixed one, until the mode and
 * count fit and the data bits fit the capacity. The data are padded, given check codewords,
 * placed, masked and given format information. Every failure comes back as a QrSymbol whose only
 * content is the error.
 */
#include "encoders/pack/PackQrEncoder.h"

#include "encoders/common/QrCapacity.h"
#include "encoders/common/QrInterleave.h"
#include "encoders/common/QrMaskPatterns.h"
#include "encoders/common/QrMatrix.h"
#include "encoders/gs1/Gs1Conversion.h"
#include "encoders/packresult/PackMessages.h"
#include "encoders/pack/QrDataSegment.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kalvora::encoders::pack {
namespace {

// The returned symbol has empty modules and version 0, so callers must test the error.
QrSymbol failed(PackError error)
{
    QrSymbol symbol;
    symbol.error = std::move(error);
    return symbol;
}

// Application indicator of FNC1 in second position: a leading letter (value + 100) or two digits.
int takeApplicationIndicator(std::string& data)
{
    // Empty data give 0, which is neither letter nor digit, so the result is 0 and nothing is
    // removed.
    const auto c = static_cast<unsigned char>(data.empty() ? 0 : data[0]);
    if (std::isalpha(c)) {
        data.erase(0, 1);
        // The letter is removed from the data and encoded as its byte value plus 100: 'A' (65)
        // gives 165.
        return c + 100;
    }
    if (data.size() >= 2 && std::isdigit(c) && std::isdigit(static_cast<unsigned char>(data[1]))) {
        // "01..." gives 1, and both digits leave the data.
        const int value = (data[0] - '0') * 10 + (data[1] - '0');
        data.erase(0, 2);
        return value;
    }
    return 0;
}

// Header and data bits for one version, or nothing when the mode does not exist there.
struct Payload {
    BitBuffer bits;
    bool valid = false;
};

Payload qrPayload(const QrSegment& s, int version, gs1::Fnc1Type fnc1, int applicationIndicator)
{
    Payload p;
    const int width = qrCountWidth(dataMode(s.mode), version);
    // The count must fit its field at this version: a 10-bit field holds at most 1023. Otherwise
    // the payload is invalid, and the caller moves on to a larger version.
    if (s.count >= (1 << width))
        return p;
    // FNC1 indicators come before the mode indicator; second position also carries the 8-bit
    // application indicator.
    if (gs1::isFirstPosition(fnc1))
        p.bits.append(kQrFnc1FirstIndicator, 4);
    else if (fnc1 == gs1::Fnc1Type::fnc1SecondPosition) {
        p.bits.append(kQrFnc1SecondIndicator, 4);
        p.bits.append(static_cast<std::uint32_t>(applicationIndicator), 8);
    }
    p.bits.append(static_cast<std::uint32_t>(qrModeIndicator(dataMode(s.mode))), 4);
    p.bits.append(static_cast<std::uint32_t>(s.count), width);
    p.bits.append(s.bits);
    p.valid = true;
    return p;
}

Payload microPayload(const QrSegment& s, int version)
{
    Payload p;
    const encoders::QrMode mode = dataMode(s.mode);
    const int width = microQrCountWidth(mode, version);
    // A count width of 0 means the mode has no encoding at this Micro version. Micro payloads
    // never carry FNC1.
    if (width == 0 || s.count >= (1 << width))
        return p;
    p.bits.append(static_cast<std::uint32_t>(microQrModeIndicator(mode)), microQrModeIndicatorWidth(version));
    p.bits.append(static_cast<std::uint32_t>(s.count), width);
    p.bits.append(s.bits);
    p.valid = true;
    return p;
}

// Terminator, zero bits to the codeword boundary and pad codewords up to `capacityBits`; a final
// 4-bit codeword (Micro QR M1, M3) is filled with 0 bits.
void finishDataBits(BitBuffer& bits, int capacityBits, int terminator)
{
    // The terminator shrinks when capacity is nearly full: 150 bits of 152 take only 2 terminator
    // bits.
    bits.append(0, std::min(terminator, capacityBits - bits.size()));
    if (bits.size() % 8 != 0)
        bits.append(0, std::min(8 - bits.size() % 8, capacityBits - bits.size()));
    // Pad codewords alternate between the two table entries, starting with the first, until fewer
    // than 8 bits remain.
    for (int i = 0; bits.size() + 8 <= capacityBits; ++i)
        bits.append(static_cast<std::uint32_t>(kQrPadCodewords[static_cast<std::size_t>(i % 2)]), 8);
    if (bits.size() < capacityBits)
        bits.append(0, capacityBits - bits.size());
}

// Converts by underlying value, so QrEccLevel and QrLevel must list their levels in the same
// order.
QrLevel levelOf(QrEccLevel level)
{
    return static_cast<QrLevel>(level);
}

BitMatrix qrModules(int version, QrEccLevel level, int mask, std::span<const int> codewords)
{
    // Function patterns go in first so placement skips them. The format information follows the
    // mask because it encodes the mask.
    QrMatrix m = qrFunctionPatterns(version);
    qrPlaceCodewords(m, codewords);
    qrApplyMask(m, mask);
    qrDrawFormat(m, levelOf(level), mask);
    return std::move(m.modules);
}

QrSymbol buildQr(const QrSegment& segment, const QrParams& params, int applicationIndicator)
{
    // Versions outside 1 to kQrMaxVersion count as 0, so the smallest version that fits is
    // searched for.
    const int fixed = params.version >= 1 && params.version <= kQrMaxVersion ? params.version : 0;
    for (int v = fixed ? fixed : 1; v <= (fixed ? fixed : kQrMaxVersion); ++v) {
        Payload p = qrPayload(segment, v, params.fnc1Type, applicationIndicator);
        const int dataCodewords = qrBlockLayout(v, levelOf(params.eccLevel)).dataCodewords();
        // With a fixed version, a payload that does not fit is an error quoting that version's
        // data codewords. In automatic mode the next version is tried.
        if (!p.valid || p.bits.size() > dataCodewords * 8) {
            if (fixed)
                return failed(
                    makeError(PackErrorCode::erOutOfMaxCapacity, messages::codewordCapacityOvercome(dataCodewords)));
            continue;
        }
        finishDataBits(p.bits, dataCodewords * 8, kQrTerminatorBits);
        QrSymbol symbol;
        // The padded data bytes are split into the version's blocks and interleaved with their
        // check codewords.
        const std::vector<int> codewords = qrInterleave(p.bits.toBytes(), v, levelOf(params.eccLevel));
        symbol.modules = qrModules(v, params.eccLevel, params.mask, codewords);
        symbol.version = v;
        symbol.mode = segment.mode;
        return symbol;
    }
    // Reached only in automatic mode, when even the largest version cannot hold the data.
    return failed(makeError(PackErrorCode::erOutOfMaxCapacity, std::string(messages::kQrCapacityExceeded)));
}

// Micro QR symbol number of a version and level (M1 0, M2-L 1 ... M4-Q 7).
int microSymbolNumber(int version, QrEccLevel level)
{
    static constexpr std::array<int, 4> kFirst{0, 1, 3, 5};
    // M1 has one number, M2 and M3 two each, M4 three; the level is added to the first. M3-M is 3
    // + 1 = 4, and M4-Q is 5 + 2 = 7.
    return kFirst[static_cast<std::size_t>(version - 1)] + (version == 1 ? 0 : static_cast<int>(level));
}

int microMaskOf(int mask)
{
    // Mask references 4, 6 and 7 map to Micro masks 1, 2 and 3. Every other reference, 2 for
    // example, falls back to Micro mask 0.
    return mask == 4 ? 1 : mask == 6 ? 2 : mask == 7 ? 3 : 0;
}

// Data bits and check codewords as one bit stream cut into bytes: the 4-bit last data codeword of
// M1 and M3 shifts the check codewords by half a byte.
std::vector<int> microCodewords(const BitBuffer& data, int version, QrEccLevel level)
{
    const int dataBits = microQrDataBits(version, levelOf(level));
    const std::vector<int> bytes = data.toBytes();
    // The check codeword count is the version's total codewords less the data bytes.
    const int eccCount = microQrTotalCodewords(version) - static_cast<int>(bytes.size());
    const std::vector<int> check = qrCheckCodewords(bytes, eccCount);
    BitBuffer out;
    // Only dataBits bits are copied, so a half-byte final data codeword is not padded to 8 bits
    // before the check codewords.
    for (int i = 0; i < dataBits; ++i)
        out.append(data.at(i) ? 1 : 0, 1);
    for (int c : check)
        out.append(static_cast<std::uint32_t>(c), 8);
    return out.toBytes();
}

BitMatrix microQrModules(int version, QrEccLevel level, int microMask, std::span<const int> codewords)
{
    QrMatrix m = microQrFunctionPatterns(version);
    microQrPlaceCodewords(m, codewords);
    qrApplyMask(m, kMicroQrMaskPatterns[static_cast<std::size_t>(microMask)]);
    microQrDrawFormat(m, microSymbolNumber(version, level), microMask);
    return std::move(m.modules);
}

QrSymbol buildMicroQr(const QrSegment& segment, const QrParams& params)
{
    // Versions above the Micro maximum are clamped to it (10 gives M4); 0 or below means
    // automatic.
    const int requested = std::min(params.version, kMicroQrMaxVersion);
    const int fixed = requested >= 1 ? requested : 0;
    for (int v = fixed ? fixed : 1; v <= (fixed ? fixed : kMicroQrMaxVersion); ++v) {
        const int capacity = microQrDataBits(v, levelOf(params.eccLevel));
        Payload p = microPayload(segment, v);
        // Capacity 0 means the level does not exist at this version, and the version is skipped or
        // refused like one that is too small.
        if (capacity == 0 || !p.valid || p.bits.size() > capacity) {
            if (fixed)
                return failed(makeError(PackErrorCode::erOutOfMaxCapacity,
                                        messages::codewordCapacityOvercome((capacity + 7) / 8)));
            continue;
        }
        finishDataBits(p.bits, capacity, microQrTerminatorBits(v));
        QrSymbol symbol;
        symbol.modules =
            microQrModules(v, params.eccLevel, microMaskOf(params.mask), microCodewords(p.bits, v, params.eccLevel));
        symbol.version = v;
        symbol.mode = segment.mode;
        return symbol;
    }
    return failed(makeError(PackErrorCode::erOutOfMaxCapacity, std::string(messages::kQrCapacityExceeded)));
}

} // namespace

QrSymbol encodePackQr(std::string_view content, const QrParams& params)
{
    // Mask references outside 0-7 are refused before any conversion.
    if (params.mask < 0 || params.mask > 7)
        return failed(makeError(PackErrorCode::erBadData, std::string(messages::kQrBadMask)));
    gs1::Gs1Conversion converted = gs1::convertGs1(content, params.fnc1Type, params.fnc1InputType);
    if (converted.error.failed())
        return failed(std::move(converted.error));
    // Micro QR never gets GS1 treatment: there is no FNC1 indicator and no group separator
    // escaping, even though the conversion still runs.
    const bool gs1Data = params.fnc1Type != gs1::Fnc1Type::fnc1None && !params.microQr;
    int applicationIndicator = 0;
    if (gs1Data && params.fnc1Type == gs1::Fnc1Type::fnc1SecondPosition)
        applicationIndicator = takeApplicationIndicator(converted.text);
    QrSegment segment = makeQrSegment(converted.text, params.mode, gs1Data);
    if (segment.error.failed())
        return failed(std::move(segment.error));
    return params.microQr ? buildMicroQr(segment, params) : buildQr(segment, params, applicationIndicator);
}

} // namespace kalvora::encoders::pack
