#pragma once

#include "script/SyntaxTree.h"

#include <QStringView>

#include <memory>

namespace kalvora::script {

// Deepest nesting of parentheses, calls and prefix operators the parser follows.
inline constexpr int kMaxNesting = 100;
// Longest chain of operators and calls from the root of a parsed expression to a leaf.
inline constexpr int kMaxHeight = 400;

// Parses a whole expression; throws SyntaxError (Lexer.h) with the position and what was
// expected there. Precedence, loosest first: OR; AND; comparisons (= <> != < <= > >=);
// + - &; * / DIV MOD; ^; prefix - + NOT !. Binary operators group from the left.
std::unique_ptr<Node> parseExpression(QStringView expression);

} // namespace kalvora::script
