// The pack's PDF417 and Data Matrix encoders beside libzint on the same data.
#include "encoders/pack/PackDataMatrixEncoder.h"
#include "encoders/pdf417/Pdf417Encoder.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

namespace {

using namespace kalvora::encoders;

// Label-like text: words, numbers, punctuation, some runs of digits.
std::string labelText(std::size_t length)
{
    // Pieces are cycled and appended until the string reaches length, then it is cut back. For a
    // length of 20, the first two pieces (8 and 15 characters) give 23, cut to 20.
    static const std::string kPieces[] = {"Kalvora ", "LOT:A7-2026/12 ", "0123456789012345 ",         "Etiket no. ",
                                          "qty=48; ", "SERIAL 0000451 ", "(best before 2027-01-31) ", "x "};
    std::string s;
    for (std::size_t i = 0; s.size() < length; ++i)
        s += kPieces[i % std::size(kPieces)];
    s.resize(length);
    return s;
}

// Built during static initialisation, before any benchmark runs, so building the text is never
// timed.
const std::string kPdf417Data = labelText(800);
const std::string kDataMatrixData = labelText(1500);

void zintEncode(int symbology, const std::string& data, int option3, benchmark::State& state)
{
    for (auto _ : state) {
        // The symbol is created and deleted every iteration, so zint pays its setup each time, as
        // a fresh encode does.
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = symbology;
        // Only Data Matrix passes DM_SQUARE here, which limits zint to square symbol sizes. PDF417
        // passes 0.
        symbol->option_3 = option3;
        const int rc =
            ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
        // Return codes below ZINT_ERROR are warnings and still count as an encode. Errors skip the
        // run with zint's own message.
        if (rc >= ZINT_ERROR)
            state.SkipWithError(symbol->errtxt);
        benchmark::DoNotOptimize(symbol->encoded_data);
        ZBarcode_Delete(symbol);
    }
}

void BM_Pdf417_Kalvora(benchmark::State& state)
{
    // Automatic mode and automatic level with the standard kind, so both encoders pick their own
    // layout for the 800 characters.
    const pdf417::Pdf417Params params{pdf417::Pdf417Mode::psPDF417AutoCode, pdf417::kAutomaticLevel, 0, 0,
                                      pdf417::Pdf417Kind::pkStandard};
    for (auto _ : state) {
        pdf417::Pdf417Symbol symbol = pdf417::encodePdf417(kPdf417Data, params);
        if (symbol.error.failed())
            state.SkipWithError(symbol.error.text.c_str());
        benchmark::DoNotOptimize(symbol.rows.data());
    }
}

void BM_Pdf417_Zint(benchmark::State& state)
{
    zintEncode(BARCODE_PDF417, kPdf417Data, 0, state);
}

void BM_DataMatrix_Kalvora(benchmark::State& state)
{
    const pack::DataMatrixParams params; // automatic encodation and size
    for (auto _ : state) {
        pack::DataMatrixSymbol symbol = pack::encodePackDataMatrix(kDataMatrixData, params);
        if (symbol.error.failed())
            state.SkipWithError("no symbol");
        // Reading the first module row keeps the encode from being optimised away.
        benchmark::DoNotOptimize(symbol.modules.row(0));
    }
}

void BM_DataMatrix_Zint(benchmark::State& state)
{
    zintEncode(BARCODE_DATAMATRIX, kDataMatrixData, DM_SQUARE, state);
}

// Reported in microseconds.
BENCHMARK(BM_Pdf417_Kalvora)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pdf417_Zint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataMatrix_Kalvora)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataMatrix_Zint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
