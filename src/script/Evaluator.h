#pragma once

#include "script/BuiltinTable.h"
#include "script/SyntaxTree.h"

namespace kalvora::script {

// Evaluates a parsed expression; throws ScriptFailure when an operator or built-in fails.
Value evaluate(const Node& node, const EvalEnv& env);

// The value of a name that is no built-in: counters, the label number and data fields through
// the context, any other name itself (see ScriptContext.h).
Value resolveRunName(const Node& node, std::span<const Value> args, const EvalEnv& env);

} // namespace kalvora::script
