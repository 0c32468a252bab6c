// Names the run resolves (counters, label number, data fields) and names nothing resolves.
#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

namespace {

// Evaluates the expression once per label for n = 1 to `labels`, setting either sequenceNo or
// labelNo to n, and collects each result text or error message in order. The context is taken by
// value, so the caller's context keeps its own run numbers.
QStringList overLabels(const QString& expression, ScriptContext context, int labels, bool bySequence)
{
    // One cache serves every iteration, so the expression is parsed once and only the run number
    // changes between evaluations.
    ScriptCache cache;
    QStringList out;
    for (int n = 1; n <= labels; ++n) {
        (bySequence ? context.sequenceNo : context.labelNo) = n;
        const ScriptResult r = EvaluateScript(cache, context, expression);
        // An error is collected as its bare message, without the "error: " prefix that run() adds.
        out << (r.ok() ? r.text : r.error->message);
    }
    return out;
}

} // namespace

// Each case runs three labels, and bySequence picks which run number the helper advances: SAYAC
// cases advance sequenceNo, while SAYACGENEL and #ETIKETNO cases advance labelNo. The expected
// lists follow start + (n − 1) × step. For example, SAYAC(0.5,0.25) gives 0.5, 0.75 and then 0.5 +
// 2 × 0.25 = 1.
TEST(RunNames, CountersFollowTheRunNumbers)
{
    const ScriptContext context = contextFor(english());
    struct Case {
        const char* expression;
        bool bySequence;
        QStringList expected;
        const char* source;
    } cases[] = {
        {"SAYAC(1,1)", true, {"1", "2", "3"}, "SAYAC counts with SequenceNo"},
        {"SAYAC(100,-1)", true, {"100", "99", "98"}, "edge case: counting down"},
        {"SAYAC(0.5,0.25)", true, {"0.5", "0.75", "1"}, "real steps"},
        {"SOLUNADOLDUR(SAYIDANYAZIYA(SAYAC(1,1)), '0', 5)", true, {"00001", "00002", "00003"}, "edge case"},
        {"SAYACGENEL(10,5)", false, {"10", "15", "20"}, "SAYACGENEL counts with LabelNo"},
        {"SAYACAGENEL(10,5)", false, {"10", "15", "20"}, "the builder's spelling"},
        {"#ETIKETNO", false, {"1", "2", "3"}, "label number"},
        {"'No ' & #ETIKETNO", false, {"No 1", "No 2", "No 3"}, ""},
    };
    // The source text is streamed so that a failing case names itself; an empty source adds no
    // note.
    for (const Case& c : cases)
        EXPECT_EQ(overLabels(QString::fromUtf8(c.expression), context, 3, c.bySequence), c.expected) << c.source;
}

// Checks the value's kind, not only its text. With the context as built, SAYAC(7, 2) gives the
// start 7 as an integer, and at sequenceNo 2 it gives 9 as a real.
TEST(RunNames, CounterValuesKeepTheirKind)
{
    ScriptContext context = contextFor(english());
    ScriptProgram program(QStringLiteral("SAYAC(7, 2)"));
    EXPECT_EQ(program.evaluateValue(context).value, Value(qint64(7))) << "the first value is the start itself";
    context.sequenceNo = 2;
    EXPECT_EQ(program.evaluateValue(context).value, Value(9.0)) << "later values are real";
    // 7 + (4000000000 − 1) × 2 = 8000000005, a value beyond 32 bits, so the run numbers must be
    // carried in 64 bits for this text to be exact.
    context.sequenceNo = 4000000000LL;
    EXPECT_EQ(program.evaluate(context).text, "8000000005") << "counters past 2^31";
    context.labelNo = 3000000000LL;
    EXPECT_EQ(ScriptProgram(QStringLiteral("#ETIKETNO")).evaluate(context).text, "3000000000");
}

// SAYACDATA counts from the record's number rather than from the run numbers. With no record it
// gives the start, and with record number 4, SAYACDATA(5,1) gives 5 + (4 − 1) × 1 = 8.
TEST(RunNames, SayacDataCountsRecords)
{
    ScriptContext context = contextFor(english());
    EXPECT_EQ(run(QStringLiteral("SAYACDATA(5,1)"), context), "5") << "no data set: the first value";
    MemoryRecord record;
    record.number = 4;
    // The context holds only the address of this local record, so the record must outlive every
    // run that uses it.
    context.record = &record;
    EXPECT_EQ(run(QStringLiteral("SAYACDATA(5,1)"), context), "8");
}

TEST(RunNames, DataFields)
{
    MemoryRecord record;
    // FIYAT's display text uses a comma, yet the product comes out as 12.5 × 3 = 37.5, so
    // arithmetic works on the typed values. BOS has no value and an empty display text, and the
    // test expects it to print as a single space.
    record.set("KOD", QStringLiteral("A-17"), "A-17")
        .set("FIYAT", 12.5, "12,5")
        .set("ADET", qint64(3), "3")
        .set("BOS", std::monostate{}, "");
    ScriptContext context = contextFor(english());
    context.record = &record;
    const struct {
        const char* expression;
        const char* expected;
        const char* source;
    } cases[] = {
        {"DATA.KOD", "A-17", "field value"},
        {"DATA.FIYAT * DATA.ADET", "37.5", "typed values take part in arithmetic"},
        {"'[' & DATA.BOS & ']'", "[ ]", "edge case: a null field gives a single space"},
        {"DATA.YOK", "DATA.YOK", "not a field: the name itself"},
        {"data.KOD", "data.KOD", "run names are matched in capitals only"},
    };
    // MemoryRecord upper-cases names on both set and lookup. The "data.KOD" case therefore fails
    // before any field lookup: the DATA prefix itself must be in capitals.
    for (const auto& c : cases)
        EXPECT_EQ(run(QString::fromUtf8(c.expression), context), QString::fromUtf8(c.expected)) << c.source;
    // Without a record, a DATA name falls back to its own text, the same as a missing field.
    context.record = nullptr;
    EXPECT_EQ(run(QStringLiteral("DATA.KOD"), context), "DATA.KOD") << "no data set";
}

// An unresolved name prints itself, and a call with an unknown name, a lower-case counter name or
// too few values prints only its name. Unlike KOPYALA in the syntax tests, SAYAC(1) raises no
// arity error. The arguments are still evaluated first, so a division by zero inside an unknown
// call surfaces as an error.
TEST(RunNames, UnresolvedNamesGiveThemselves)
{
    const ScriptContext context = contextFor(english());
    const struct {
        const char* expression;
        const char* expected;
        const char* source;
    } cases[] = {
        {"Merhaba", "Merhaba", "edge case: a lone word prints itself"},
        {"FOO(1, 2)", "FOO", "an unknown call gives its name"},
        {"sayac(1,1)", "sayac", "counters in capitals only"},
        {"SAYAC(1)", "SAYAC", "a counter needs two values"},
        {"ABC & '-' & DEF", "ABC-DEF", ""},
        {"FOO(1 / 0)", "error: Sıfıra bölme.", "arguments are evaluated before the name is resolved"},
        {"", "", "a blank expression gives empty text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(QString::fromUtf8(c.expression), context), QString::fromUtf8(c.expected)) << c.source;
}

// With capacity 2, a third distinct text makes the cache start again, after which "1 + 1" is
// parsed into a new program. The returned handles are compared by identity, and the earlier one
// must stay usable after the cache drops it.
TEST(ScriptCache, ParsesEachTextOnce)
{
    ScriptCache cache(2);
    const auto first = cache.program(QStringLiteral("1 + 1"));
    EXPECT_EQ(cache.program(QStringLiteral("1 + 1")), first);
    // A text that fails to parse is cached as a program carrying its syntax error, so a repeat
    // lookup returns the same object.
    const auto broken = cache.program(QStringLiteral("1 +"));
    EXPECT_EQ(cache.program(QStringLiteral("1 +")), broken) << "syntax errors are kept too";
    EXPECT_TRUE(broken->syntaxError().has_value());
    cache.program(QStringLiteral("2")); // past the capacity: starts again
    EXPECT_NE(cache.program(QStringLiteral("1 + 1")), first);
    EXPECT_EQ(first->evaluate(contextFor(english())).text, "2") << "a program outlives its cache entry";
}
