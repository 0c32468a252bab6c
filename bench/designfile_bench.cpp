// Reading and writing a design of 10,000 blocks (mixed classes, captions, points).

#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/shapes/Ellipse.h"
#include "model/shapes/Rect.h"
#include "model/fileformat/BinaryStream.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/TextParser.h"

#include <benchmark/benchmark.h>

using namespace kalvora;

namespace {

// Returns one of four block kinds, picked by i % 4: 0 gives Rect, 1 Ellipse, 2 NewRect and 3 a
// TextBlock with text built from i. Every kind also gets a caption built from i. For example, i =
// 6 gives a NewRect and i = 7 a TextBlock.
std::unique_ptr<Block> makeBlock(int i)
{
    std::unique_ptr<Block> b;
    switch (i % 4) {
    case 0: b = std::make_unique<Rect>(); break;
    case 1: b = std::make_unique<Ellipse>(); break;
    case 2: b = std::make_unique<NewRect>(); break;
    default: {
        auto t = std::make_unique<TextBlock>();
        t->Text = QStringLiteral("\u00DCr\u00FCn %1 \u2014 Kalvora etiket metni, seri %2").arg(i).arg(i * 7);
        b = std::move(t);
    }
    }
    b->setCaptionText(QStringLiteral("Ba\u015Fl\u0131k %1").arg(i));
    return b;
}

const BlockDocument& bigDocument()
{
    // The lambda runs once, on the first call, and the document is never freed. All four
    // benchmarks therefore share one 10,000-block document, and building it is never timed.
    static BlockDocument* document = [] {
        auto* d = new BlockDocument;
        d->setUnitType(UnitType::Millimeter);
        for (int i = 0; i < 10000; ++i) {
            std::unique_ptr<Block> b = makeBlock(i);
            // The raw pointer is kept because b is empty once it has been moved into the root, and
            // SetBounds is still needed afterwards.
            Block* raw = b.get();
            d->root().Block::AddBlock(std::move(b));
            // Blocks are spread over a 70 by 30 grid, with widths 5 to 17, heights 3 to 9 and
            // angles 0 to 80 in steps of 10. For example, i = 1000 gives x 20, y 14, width 17,
            // height 9 and angle 10.
            raw->SetBounds(i % 70, (i / 70) % 30, 5 + i % 13, 3 + i % 7, (i % 9) * 10.0, false);
        }
        return d;
    }();
    return *document;
}

const QByteArray& bigText()
{
    // Written once on first use. ReadText and SyntaxCheckOnly both read this same text, so their
    // loops time reading only.
    static const QByteArray text = fileformat::SaveToTextStream(bigDocument());
    return text;
}

void WriteText(benchmark::State& state)
{
    // Builds the shared document before the loop so its construction stays out of the timing.
    bigDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Each written size is added to bytes, so SetBytesProcessed reports the throughput of text
        // actually produced.
        QByteArray text = fileformat::SaveToTextStream(bigDocument());
        bytes += std::size_t(text.size());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(std::int64_t(bytes));
}

void ReadText(benchmark::State& state)
{
    const QByteArray& text = bigText();
    for (auto _ : state) {
        // A new document each iteration, so every load starts from an empty one.
        BlockDocument document;
        fileformat::LoadFromTextStream(document, text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}

// The syntax check that reading does before it builds anything.
void SyntaxCheckOnly(benchmark::State& state)
{
    const QByteArray& text = bigText();
    for (auto _ : state) {
        // This runs on the same text as ReadText. The gap between the two timings is what reading
        // spends beyond this check.
        fileformat::NullSink sink;
        fileformat::parseObjectText(text, sink);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}

void WriteBinary(benchmark::State& state)
{
    bigDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Writes the same shared document as WriteText, so the two show the text and binary
        // formats side by side.
        QByteArray stream = fileformat::SaveToBinaryStream(bigDocument());
        bytes += std::size_t(stream.size());
        benchmark::DoNotOptimize(stream);
    }
    state.SetBytesProcessed(std::int64_t(bytes));
}

} // namespace

// Each benchmark reports in milliseconds.
BENCHMARK(WriteText)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadText)->Unit(benchmark::kMillisecond);
BENCHMARK(SyntaxCheckOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBinary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
