// QR Code with automatic mask at version 40, level M, and Data Matrix of 1500 ASCII characters:
// our encoders beside libzint's on the same data. Run by hand; compare the pairs.
#include "encoders/datamatrix/TDataMatrix.h"
#include "encoders/qr/TBarkodQrcode.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

namespace {

using namespace kalvora::encoders;

// Readable label-like text: letters, digits, spaces and punctuation.
std::string sampleText(std::size_t length)
{
    // The phrase is repeated until it reaches length, then cut. The text is plain ASCII, which
    // widen relies on.
    const std::string words = "Kalvora label 2024 lot 5567 serial no. 000123 expires 12/2026; batch A-17, ";
    std::string s;
    while (s.size() < length)
        s += words;
    s.resize(length);
    return s;
}

std::u16string widen(const std::string& s)
{
    // Each char becomes one char16_t. For the ASCII sample text, the values pass through
    // unchanged.
    return std::u16string(s.begin(), s.end());
}

// 2300 bytes in byte mode: version 40 at level M.
const std::string& qrText()
{
    // Static, so it is built on the first call only. QrVersion40M_Zint calls it inside its loop,
    // but later calls just return the same text.
    static const std::string text = sampleText(2300);
    return text;
}

const std::string& dmText()
{
    static const std::string text = sampleText(1500);
    return text;
}

// One full zint round per call: create, encode, delete. DATA_MODE passes the bytes to zint as
// given. Reading encoded_data[0][0] keeps the result alive.
void zintEncode(int symbology, int option1, const std::string& text)
{
    zint_symbol* s = ZBarcode_Create();
    s->symbology = symbology;
    s->option_1 = option1;
    s->input_mode = DATA_MODE;
    const int rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    benchmark::DoNotOptimize(rc);
    benchmark::DoNotOptimize(s->encoded_data[0][0]);
    ZBarcode_Delete(s);
}

void QrVersion40M_Ours(benchmark::State& state)
{
    const std::u16string text = widen(qrText());
    for (auto _ : state) {
        // A new encoder each iteration, so construction is timed just as zint's create and delete
        // are.
        TBarkodQrcode qr;
        qr.setKarakterSet(TKarakterSet::cASCII);
        qr.SetLevel(1);
        qr.setData(text);
        // Generation failure or any version other than 40 marks the run as an error, so the pair
        // is only compared at version 40.
        if (!qr.Generate() || qr.chosenVersion() != 40)
            state.SkipWithError("not version 40");
        benchmark::DoNotOptimize(qr.symbol().modules.row(0));
    }
}

void QrVersion40M_Zint(benchmark::State& state)
{
    for (auto _ : state)
        zintEncode(BARCODE_QRCODE, 2, qrText());
}

void DataMatrix1500_OursAuto(benchmark::State& state)
{
    const std::u16string text = widen(dmText());
    for (auto _ : state) {
        TDataMatrix dm;
        dm.SetData(text);
        // Paired with DataMatrix1500_OursAscii on the same text, so the gap between them shows the
        // cost of choosing the encodation automatically.
        dm.SetMode(enumMode::mdAuto);
        if (!dm.Generate())
            state.SkipWithError("did not fit");
        benchmark::DoNotOptimize(dm.matrix().row(0));
    }
}

void DataMatrix1500_OursAscii(benchmark::State& state)
{
    const std::u16string text = widen(dmText());
    for (auto _ : state) {
        TDataMatrix dm;
        dm.SetData(text);
        dm.SetMode(enumMode::mdAscii);
        if (!dm.Generate())
            state.SkipWithError("did not fit");
        benchmark::DoNotOptimize(dm.matrix().row(0));
    }
}

void DataMatrix1500_Zint(benchmark::State& state)
{
    for (auto _ : state)
        zintEncode(BARCODE_DATAMATRIX, -1, dmText());
}

} // namespace

// Results are in microseconds, with each of our cases followed by its zint peer.
BENCHMARK(QrVersion40M_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(QrVersion40M_Zint)->Unit(benchmark::kMicrosecond);
BENCHMARK(DataMatrix1500_OursAuto)->Unit(benchmark::kMicrosecond);
BENCHMARK(DataMatrix1500_OursAscii)->Unit(benchmark::kMicrosecond);
BENCHMARK(DataMatrix1500_Zint)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
