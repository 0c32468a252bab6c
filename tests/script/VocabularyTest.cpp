// The formula builder offers nothing that the evaluator leaves unresolved or cannot parse.
#include "script/FormulaVocabulary.h"

#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

namespace {

// Entries are matched against these lists literally, so they must be spelled exactly as
// formulaVocabulary gives them.
const QStringList kOperators = {"-", "*", "/", "+", "<", "<=", "<>", "=", ">", ">=", "AND", "OR"};
const QStringList kConstants = {"''", "False", "NULL", "True"};

// The entry as an expression: placeholders filled with samples, operators between two values.
QString sampleExpression(const QString& entry)
{
    // An operator becomes "1 op 1" and NOT takes one operand. Any other entry has its placeholders
    // replaced, so an entry "F(%n, %s)" becomes "F(2, '12')".
    if (kOperators.contains(entry))
        return QStringLiteral("1 ") + entry + QStringLiteral(" 1");
    if (entry == u"NOT")
        return QStringLiteral("NOT 1");
    QString expression = entry;
    const std::pair<const char*, const char*> samples[] = {
        {"%n", "2"}, {"%s", "'12'"}, {"%d", "TARIH"}, {"%b", "True"}, {"%a", "'x'"}};
    for (const auto& [placeholder, sample] : samples)
        expression.replace(QLatin1String(placeholder), QLatin1String(sample));
    return expression;
}

// Anything that is not an operator, a constant or NOT is treated as a function.
bool isFunction(const QString& entry)
{
    return !kOperators.contains(entry) && !kConstants.contains(entry) && entry != u"NOT";
}

} // namespace

TEST(FormulaVocabulary, EveryEntryEvaluates)
{
    ScriptContext context = contextFor(english());
    context.sequenceNo = 3;
    context.labelNo = 3;
    for (const VocabularyGroup& group : formulaVocabulary()) {
        for (const QString& entry : group.entries) {
            const QString expression = sampleExpression(entry);
            const ScriptResult r = EvaluateScript(context, expression);
            ASSERT_TRUE(r.ok()) << qPrintable(expression) << ": " << qPrintable(r.error->message);
            // An unknown call evaluates without error to its bare name, so a function whose result
            // equals its name (the entry up to its first '(') counts as unresolved.
            if (isFunction(entry)) {
                const QString name = entry.section(u'(', 0, 0);
                EXPECT_NE(r.text, name) << qPrintable(expression) << " gives only its own name";
            }
        }
    }
}
