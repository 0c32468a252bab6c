#pragma once

#include "script/Value.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace kalvora::script {

enum class TokenKind { Number, Text, Name, LeftParen, RightParen, Comma, Operator, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;     // the name, the text without quotes, the number or the operator as written
    Value number;     // Number: whole when it fits 64 bits, else real
    int position = 0; // 1-based character position in the expression
};

// Thrown while parsing: where, and what went wrong there.
struct SyntaxError {
    int position = 0;
    QString detail;
};

// Splits an expression into tokens, ending with one End token. Numbers use '.' as decimal
// point; texts are in single quotes with '' for an apostrophe; names are letters, digits, '_'
// and '.', optionally starting with '#'.
std::vector<Token> tokenize(QStringView expression);

} // namespace kalvora::script
