#pragma once

#include "script/LocaleFormats.h"
#include "script/SyntaxTree.h"
#include "script/Value.h"

namespace kalvora::script {

// The operators. Rules for mixed operands:
// - null in arithmetic gives null; "&" takes null as empty text;
// - "+" joins two texts, otherwise adds numbers (a text that reads as a number counts as one;
//   a date plus a number of days is a date, a date minus a date a number of days);
// - - * / ^ DIV MOD take numbers (and number texts); DIV and MOD round to whole numbers first;
// - whole numbers stay whole while the result fits 64 bits; "/" and "^" give real numbers;
// - comparisons: numbers (and a number with a number text) by value, texts by code point,
//   dates by time, Booleans False < True; null equals only null and is never less or greater;
// - AND, OR, NOT take Booleans, or whole numbers bit by bit.
// Anything else fails with "Geçersiz İşlem.".
Value applyUnary(UnaryOp op, const Value& operand, const LocaleFormats& formats);
Value applyBinary(BinaryOp op, const Value& left, const Value& right, const LocaleFormats& formats);

} // namespace kalvora::script
