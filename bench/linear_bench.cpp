// Encode-only speed of the linear encoders beside libzint's ZBarcode_Encode, same data, same
// run. "Fresh" builds and frees the encoder (or zint symbol) per encode, as every paint does;
// "Reused" encodes again with one object.
#include "encoders/linear/Code128.h"
#include "encoders/linear/EanJan.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstring>
#include <string>

using namespace kalvora::encoders;

namespace {

// Each pair of benchmarks is given the same one of these two strings, so our encoder and zint
// encode identical input.
const char* const EanData = "869005022052";
const char* const Code128Data = "ABC123456789abc";

// Only the encoder is created anew each iteration. The pattern string outside the loop keeps its
// storage. DoNotOptimize on the result and on pattern.data() stops the compiler from dropping the
// encode.
template <class Encoder> void OursFresh(benchmark::State& state, const char* data)
{
    std::string pattern;
    for (auto _ : state) {
        Encoder encoder;
        encoder.Kod = data;
        benchmark::DoNotOptimize(encoder.Encode(pattern));
        benchmark::DoNotOptimize(pattern.data());
    }
}

template <class Encoder> void OursReused(benchmark::State& state, const char* data)
{
    // One encoder serves every iteration, with only Kod assigned again before each Encode.
    Encoder encoder;
    std::string pattern;
    for (auto _ : state) {
        encoder.Kod = data;
        benchmark::DoNotOptimize(encoder.Encode(pattern));
        benchmark::DoNotOptimize(pattern.data());
    }
}

void ZintFresh(benchmark::State& state, int symbology, const char* data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // zint takes an explicit length, so it is measured once, outside the timed loop.
    const int length = static_cast<int>(std::strlen(data));
    for (auto _ : state) {
        // Creating and deleting the symbol fall inside the timing, matching OursFresh, which
        // builds an encoder per encode.
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = symbology;
        benchmark::DoNotOptimize(ZBarcode_Encode(symbol, bytes, length));
        ZBarcode_Delete(symbol);
    }
}

void ZintReused(benchmark::State& state, int symbology, const char* data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const int length = static_cast<int>(std::strlen(data));
    zint_symbol* symbol = ZBarcode_Create();
    for (auto _ : state) {
        // ZBarcode_Clear drops the previous encode's output but keeps the symbol allocated, the
        // zint counterpart of reusing one encoder.
        ZBarcode_Clear(symbol);
        symbol->symbology = symbology;
        benchmark::DoNotOptimize(ZBarcode_Encode(symbol, bytes, length));
    }
    ZBarcode_Delete(symbol);
}

// These wrappers fix the encoder type, so each case registers under a plain function name.
void OursFreshEan13(benchmark::State& state, const char* data)
{
    OursFresh<TBarkodEAN13>(state, data);
}
void OursReusedEan13(benchmark::State& state, const char* data)
{
    OursReused<TBarkodEAN13>(state, data);
}
void OursFreshCode128(benchmark::State& state, const char* data)
{
    OursFresh<TBarkodCode128>(state, data);
}
void OursReusedCode128(benchmark::State& state, const char* data)
{
    OursReused<TBarkodCode128>(state, data);
}

} // namespace

// Registered in pairs, ours then zint, for fresh and reused runs, so neighbouring result lines
// compare directly.
BENCHMARK_CAPTURE(OursFreshEan13, EAN13, EanData);
BENCHMARK_CAPTURE(ZintFresh, EAN13, BARCODE_EANX, EanData);
BENCHMARK_CAPTURE(OursReusedEan13, EAN13, EanData);
BENCHMARK_CAPTURE(ZintReused, EAN13, BARCODE_EANX, EanData);
BENCHMARK_CAPTURE(OursFreshCode128, Code128, Code128Data);
BENCHMARK_CAPTURE(ZintFresh, Code128, BARCODE_CODE128, Code128Data);
BENCHMARK_CAPTURE(OursReusedCode128, Code128, Code128Data);
BENCHMARK_CAPTURE(ZintReused, Code128, BARCODE_CODE128, Code128Data);

BENCHMARK_MAIN();
