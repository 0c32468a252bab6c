#pragma once

// Entry points of the expression language for the print run and the blocks:
//
//   ScriptCache cache;                       // one per run
//   ScriptContext context;                   // counters, record, locale, hooks
//   context.sequenceNo = ...; context.labelNo = ...; context.record = &currentRecord;
//   ScriptResult r = EvaluateScript(cache, context, block.ScriptText);
//   if (!r.ok()) -> r.error->message ends the run; else r.text is the block's content
//
// The names resolved through the context and the rules of the language are described in
// ScriptContext.h and Operators.h; FormatFieldValue.h formats data fields.

#include "script/ScriptCache.h"
#include "script/ScriptContext.h"
#include "script/ScriptProgram.h"

namespace kalvora::script {

// The value of the expression as text, parsing it only when the cache has not seen it.
inline ScriptResult EvaluateScript(ScriptCache& cache, const ScriptContext& context, const QString& expression)
{
    return cache.program(expression)->evaluate(context);
}

// The same without a cache: parses the expression on every call.
inline ScriptResult EvaluateScript(const ScriptContext& context, const QString& expression)
{
    return ScriptProgram(expression).evaluate(context);
}

} // namespace kalvora::script
