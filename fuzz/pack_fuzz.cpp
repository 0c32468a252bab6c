// Fuzzes the pack's encoders: the first bytes choose the encoder and its settings, the rest is the
// content. Every encoder must return a symbol or an error, never crash or hang.
#include "encoders/gs1/Gs1Conversion.h"
#include "encoders/pack/MatrixDrawing.h"
#include "encoders/pack/PackDataMatrixEncoder.h"
#include "encoders/pack/PackQrEncoder.h"
#include "encoders/pdf417/Pdf417Drawing.h"
#include "encoders/pdf417/Pdf417Encoder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace kalvora::encoders;

// data[0] picks the target and data[1..5] its settings, so inputs shorter than this are ignored
// and the content starts after them.
constexpr std::size_t kSettingsBytes = 6;

void fuzzPdf417(const uint8_t* s, std::string_view content)
{
    pdf417::Pdf417Params p;
    p.mode = static_cast<pdf417::Pdf417Mode>(s[1] % 5);
    // Gives -1..8. The rows and cols values below are signed, so 200 becomes -56 and negative
    // sizes reach the encoder.
    p.securityLevel = static_cast<int>(s[2] % 10) - 1;
    p.rows = static_cast<int8_t>(s[3]);
    p.cols = static_cast<int8_t>(s[4]);
    p.kind = static_cast<pdf417::Pdf417Kind>(s[5] % 3);
    const pdf417::Pdf417Symbol symbol = pdf417::encodePdf417(content, p);
    // The layout sizes come from s[3]*4 and s[4]*2, so zero sizes are reached too.
    pdf417::layoutPdf417(symbol.rows, s[3] * 4, s[4] * 2, {(s[5] & 8) != 0, (s[5] & 16) != 0});
}

void fuzzQr(const uint8_t* s, std::string_view content)
{
    pack::QrParams p;
    p.mode = static_cast<pack::QrMode>(s[1] % 5);
    // Gives versions 0..44 and masks -1..8 on the next lines.
    p.version = s[2] % 45;
    p.eccLevel = static_cast<pack::QrEccLevel>(s[3] % 4);
    p.mask = static_cast<int>(s[4] % 10) - 1;
    // s[5] is split into bits: bit 0 for micro QR, bits 1–2 for fnc1Type, bits 3–4 for
    // fnc1InputType, and bit 6 for the layout.
    p.microQr = (s[5] & 1) != 0;
    p.fnc1Type = static_cast<gs1::Fnc1Type>((s[5] >> 1) % 4);
    p.fnc1InputType = static_cast<gs1::Fnc1InputType>((s[5] >> 3) % 4);
    const pack::QrSymbol symbol = pack::encodePackQr(content, p);
    pack::layoutMatrix(symbol.modules, s[3] * 3.7, s[4] * 1.3, (s[5] & 64) != 0);
}

void fuzzDataMatrix(const uint8_t* s, std::string_view content)
{
    pack::DataMatrixParams p;
    p.encoding = static_cast<pack::DataMatrixEncoding>(s[1] % 7);
    p.version = s[2] % 32;
    p.fnc1Type = static_cast<gs1::Fnc1Type>(s[3] % 4);
    p.fnc1InputType = static_cast<gs1::Fnc1InputType>(s[4] % 4);
    const pack::DataMatrixSymbol symbol = pack::encodePackDataMatrix(content, p);
    // Both sizes come from s[5], so a zero byte gives a zero-sized layout.
    pack::layoutMatrix(symbol.modules, s[5] * 2.5, s[5], false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kSettingsBytes)
        return 0;
    const std::string_view content(reinterpret_cast<const char*>(data + kSettingsBytes), size - kSettingsBytes);
    // Values 0..2 pick an encoder; 3 runs the GS1 conversion alone with types taken from data[1]
    // and data[2].
    switch (data[0] % 4) {
    case 0: fuzzPdf417(data, content); break;
    case 1: fuzzQr(data, content); break;
    case 2: fuzzDataMatrix(data, content); break;
    default:
        gs1::convertGs1(content, static_cast<gs1::Fnc1Type>(data[1] % 4), static_cast<gs1::Fnc1InputType>(data[2] % 4));
        break;
    }
    return 0;
}
