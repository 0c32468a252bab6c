/*
 * Resolves the names whose value depends on the run: the three counters, the label number and DATA
 * fields. resolveRunName reads the node's RunName and takes the current numbers and record from
 * the context. Any unmatched name falls back to the node's literal.
 */
#include "script/Conversions.h"
#include "script/Evaluator.h"

namespace kalvora::script {

namespace {

// A counter's value for the n-th step: the start itself first, then start + (n - 1) * step
// as a real number.
Value counter(std::span<const Value> args, qint64 n, const LocaleFormats& formats)
{
    // The first step returns the start unchanged, so a whole start stays whole. Later steps are
    // real: start 5, step 2, n 3 gives 5 + 2 * 2 = 9.0.
    if (n == 1)
        return args[0];
    return realResult(toReal(args[0], formats) + double(n - 1) * toReal(args[1], formats));
}

Value dataField(const Node& node, const ScriptRecord* record)
{
    if (!record)
        return node.literal;
    auto field = record->field(node.field);
    if (!field)
        return node.literal;
    // A field whose display text is empty gives a single space, not empty text.
    if (field->displayText.isEmpty())
        return QStringLiteral(" ");
    return std::move(field->value);
}

} // namespace

Value resolveRunName(const Node& node, std::span<const Value> args, const EvalEnv& env)
{
    const ScriptContext& c = env.context;
    switch (RunName(node.op)) {
    case RunName::Sayac: return counter(args, c.sequenceNo, env.formats);
    case RunName::SayacGenel: return counter(args, c.labelNo, env.formats);
    // Without a record the count is taken as 1, so the start value is returned.
    case RunName::SayacData: return counter(args, c.record ? c.record->recordNo() : 1, env.formats);
    case RunName::EtiketNo: return c.labelNo == 1 ? Value(qint64(1)) : Value(double(c.labelNo));
    case RunName::DataField: return dataField(node, c.record);
    case RunName::None: break;
    }
    return node.literal;
}

} // namespace kalvora::script
