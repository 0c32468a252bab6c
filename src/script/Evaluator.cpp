/*
 * Evaluates a syntax tree by recursion. Literals come back as stored, and operators go through
 * applyUnary and applyBinary with the locale formats. Built-ins and other names are evaluated only
 * after all their arguments, which run left to right.
 */
#include "script/Evaluator.h"

#include "script/Conversions.h"
#include "script/Operators.h"

#include <QVarLengthArray>

namespace kalvora::script {

namespace {

using Arguments = QVarLengthArray<Value, 4>;

Arguments evaluateArguments(const Node& node, const EvalEnv& env)
{
    Arguments args;
    for (const auto& child : node.children)
        args.push_back(evaluate(*child, env));
    return args;
}

std::span<const Value> view(const Arguments& args)
{
    return {args.data(), size_t(args.size())};
}

} // namespace

Value evaluate(const Node& node, const EvalEnv& env)
{
    switch (node.kind) {
    case NodeKind::Literal: return node.literal;
    case NodeKind::Unary: return applyUnary(UnaryOp(node.op), evaluate(*node.children[0], env), env.formats);
    case NodeKind::Binary: {
        // The left operand is held in a local so that it is evaluated before the right one; the
        // order of arguments in a call is unspecified.
        const Value left = evaluate(*node.children[0], env);
        return applyBinary(BinaryOp(node.op), left, evaluate(*node.children[1], env), env.formats);
    }
    case NodeKind::Choice: {
        const bool condition = toBoolean(evaluate(*node.children[0], env));
        // Only the chosen branch runs, so a failure in the other branch never throws.
        return evaluate(*node.children[condition ? 1 : 2], env);
    }
    case NodeKind::Builtin: return builtinAt(node.op).function(view(evaluateArguments(node, env)), env);
    case NodeKind::Name: return resolveRunName(node, view(evaluateArguments(node, env)), env);
    }
    return std::monostate{};
}

} // namespace kalvora::script
