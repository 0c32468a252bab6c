/*
 * Parses an expression once in the constructor and keeps either its tree or its syntax error. Each
 * evaluation then runs the tree through the evaluator, turning a thrown ScriptFailure into a
 * ScriptError with position 0. evaluate is evaluateValue followed by conversion to locale text.
 */
#include "script/ScriptProgram.h"

#include "script/Conversions.h"
#include "script/Evaluator.h"
#include "script/Lexer.h"
#include "script/Parser.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

namespace kalvora::script {

ScriptProgram::ScriptProgram(const QString& expression)
{
    // A blank or whitespace-only expression leaves both root_ and the error empty, so every
    // evaluation gives empty text.
    if (expression.trimmed().isEmpty())
        return;
    try {
        root_ = parseExpression(expression);
    } catch (const SyntaxError& e) {
        syntaxError_ = ScriptError{messages::syntaxError(e.position, e.detail), e.position};
    }
}

ScriptProgram::~ScriptProgram() = default;

ValueResult ScriptProgram::evaluateValue(const ScriptContext& context) const
{
    // A syntax error is returned again on every evaluation, with a null value.
    if (syntaxError_)
        return {std::monostate{}, syntaxError_};
    if (!root_)
        return {QString(), std::nullopt};
    try {
        return {script::evaluate(*root_, EvalEnv{context, context.formats}), std::nullopt};
    } catch (const ScriptFailure& f) {
        return {std::monostate{}, ScriptError{f.message, 0}};
    }
}

ScriptResult ScriptProgram::evaluate(const ScriptContext& context) const
{
    ValueResult r = evaluateValue(context);
    if (r.error)
        return {QString(), std::move(r.error)};
    // Only an error-free value reaches the text conversion.
    return {toText(r.value, context.formats), std::nullopt};
}

} // namespace kalvora::script
