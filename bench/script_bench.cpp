// Parse once, evaluate per label: the cost of one label's expression, against the same text
// built by hand in C++ (the peer) and against parsing it anew.
#include "script/EvaluateScript.h"

#include <benchmark/benchmark.h>

using namespace kalvora::script;

namespace {

// HandWrittenPeer builds the same text: the counter left-padded with '0' to five characters, a
// space, then the record's KOD field.
const QString kExpression = QStringLiteral("SOLUNADOLDUR(SAYIDANYAZIYA(SAYAC(1,1)), '0', 5) & ' ' & DATA.KOD");

class OneFieldRecord : public ScriptRecord {
public:
    // Only KOD is answered. Any other name yields nullopt.
    std::optional<FieldValue> field(QStringView name) const override
    {
        if (name == u"KOD")
            return kod_;
        return std::nullopt;
    }
    qint64 recordNo() const override { return 1; }

private:
    // Holds two equal strings. HandWrittenPeer reads displayText.
    FieldValue kod_{QStringLiteral("STK-000123"), QStringLiteral("STK-000123")};
};

ScriptContext benchContext(const ScriptRecord& record)
{
    ScriptContext context;
    // Turkish locale formats, so number formatting follows that locale.
    context.formats = LocaleFormats(QLocale(QLocale::Turkish, QLocale::Turkey));
    context.record = &record;
    return context;
}

void EvaluateThroughCache(benchmark::State& state)
{
    OneFieldRecord record;
    ScriptContext context = benchContext(record);
    ScriptCache cache;
    // The first call parses the expression and fills the cache outside the timing. The loop then
    // measures cache lookup plus evaluation.
    EvaluateScript(cache, context, kExpression); // the first parse
    for (auto _ : state) {
        // A new sequence number each pass, as successive labels would have, so the counter's value
        // changes with every evaluation.
        ++context.sequenceNo;
        benchmark::DoNotOptimize(EvaluateScript(cache, context, kExpression));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EvaluateThroughCache);

void EvaluateHeldProgram(benchmark::State& state)
{
    OneFieldRecord record;
    ScriptContext context = benchContext(record);
    // Parsed once and held directly. The gap between this and EvaluateThroughCache is the cost of
    // the cache lookup.
    const ScriptProgram program(kExpression);
    for (auto _ : state) {
        ++context.sequenceNo;
        benchmark::DoNotOptimize(program.evaluate(context));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EvaluateHeldProgram);

// Peer: the same label text written directly in C++.
void HandWrittenPeer(benchmark::State& state)
{
    OneFieldRecord record;
    qint64 sequenceNo = 1;
    for (auto _ : state) {
        ++sequenceNo;
        // On the first pass sequenceNo is 2, which gives "2", padded with four zeros to "00002",
        // then " STK-000123".
        const QString number = QString::number(1.0 + double(sequenceNo - 1) * 1.0, 'g', 15);
        QString text = QString(qMax<qsizetype>(0, 5 - number.size()), u'0') + number;
        text += u' ';
        text += record.field(u"KOD")->displayText;
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HandWrittenPeer);

void ParseEveryTime(benchmark::State& state)
{
    OneFieldRecord record;
    ScriptContext context = benchContext(record);
    for (auto _ : state) {
        ++context.sequenceNo;
        // No cache, so every evaluation parses the expression again.
        benchmark::DoNotOptimize(EvaluateScript(context, kExpression));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ParseEveryTime);

} // namespace

BENCHMARK_MAIN();
