#pragma once

#include <QString>

// The user-facing texts of expression evaluation, each written once here.
namespace kalvora::script::messages {

QString invalidOperation(); // an operator cannot take its operands
QString notANumber(const QString& text);
QString notAWholeNumber(const QString& text);
QString notADate(const QString& text);
QString divisionByZero();
QString numericOverflow(); // a result too large for a number
QString numberTooLarge();  // a number too large for a whole number
QString textTooLong();
QString badFormat(const QString& pattern); // FORMAT's pattern does not fit its value

// Parse errors: "Formül hatası (<position>. karakter): <detail>" with one of the details below.
QString syntaxError(int position, const QString& detail);
QString expected(const QString& what, const QString& found);
QString expectedAtEnd(const QString& what);
QString unclosedText();
QString unknownCharacter(const QString& character);
QString nestedTooDeep();
QString literalTooLarge();
QString wrongArgumentCount(const QString& function, const QString& counts);
QString aValue();       // "bir değer", the "what" of a missing operand
QString endOfFormula(); // "formülün sonu", the "what" after a complete expression

} // namespace kalvora::script::messages
