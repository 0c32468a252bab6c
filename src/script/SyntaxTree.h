#pragma once

#include "script/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kalvora::script {

enum class UnaryOp : std::uint8_t { Negate, Plus, Not };

enum class BinaryOp : std::uint8_t {
    Add,
    Subtract,
    Join,
    Multiply,
    Divide,
    WholeDivide,
    Modulo,
    Power,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    And,
    Or
};

// Names that the run resolves (exact capitals), see ScriptContext.h.
enum class RunName : std::uint8_t { Sayac, SayacGenel, SayacData, EtiketNo, DataField, None };

enum class NodeKind : std::uint8_t { Literal, Unary, Binary, Builtin, Choice, Name };

// One node of a parsed expression. Children are the operands or the arguments.
struct Node {
    NodeKind kind = NodeKind::Literal;
    std::uint8_t op = 0; // UnaryOp, BinaryOp, the built-in's index or RunName, by kind
    int position = 0;    // 1-based position of the node's token in the expression
    int height = 1;      // longest path to a leaf, bounded by the parser
    Value literal;       // Literal: the value; Name: the name itself as text
    QString field;       // DataField: the field name after "DATA."
    std::vector<std::unique_ptr<Node>> children;
};

} // namespace kalvora::script
