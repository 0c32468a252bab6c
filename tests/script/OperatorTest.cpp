// Operators: precedence, mixing of value kinds, and the operands they refuse.
#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

namespace {

struct Case {
    const char* expression;
    const char* expected;
    const char* source;
};

// Takes a pointer range so each test can pass a plain array built with std::begin and std::end.
void check(const Case* begin, const Case* end, const ScriptContext& context)
{
    for (const Case* c = begin; c != end; ++c) {
        EXPECT_EQ(run(QString::fromUtf8(c->expression), context), QString::fromUtf8(c->expected))
            << c->expression << "  [" << c->source << "]";
    }
}

// The message expected whenever an operator refuses the kind of its operands.
constexpr const char* kInvalid = "error: Geçersiz İşlem.";

} // namespace

// ^ groups from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64. Prefix minus binds tighter than ^, so -2 ^ 2
// is (-2) ^ 2 = 4. & sits on the level of +, so 1 + 2 & 3 is "3" & 3 = 33. + joins two texts but
// adds when one operand is a number. Whole results past 64 bits turn real instead of wrapping. DIV
// first rounds a real operand halves to even (7.5 gives 8, and 8 DIV 2 = 4). Null in arithmetic
// gives null, which prints as empty.
TEST(Operators, ArithmeticAndPrecedence)
{
    const Case cases[] = {
        {"1 + 2 * 3", "7", "precedence: * before +"},
        {"(1 + 2) * 3", "9", "parentheses"},
        {"7 - 2 - 1", "4", "left grouping"},
        {"7 / 2", "3.5", "/ gives a real number"},
        {"6 / 3", "2", "real result printed in the shortest form"},
        {"2 ^ 10", "1024", "power"},
        {"2 ^ 3 ^ 2", "64", "^ groups from the left"},
        {"-2 ^ 2", "4", "prefix minus binds tighter than ^"},
        {"2 * 3 ^ 2", "18", "^ before *"},
        {"- - 3", "3", "repeated prefix minus"},
        {"+5", "5", "prefix plus"},
        {"7 DIV 2", "3", "DIV operator"},
        {"-7 div 2", "-3", "DIV cuts towards zero, case-insensitive"},
        {"7 MOD 3", "1", "MOD operator"},
        {"-7 MOD 3", "-1", "MOD keeps the sign of the dividend"},
        {"7.5 DIV 2", "4", "DIV rounds a real operand (7.5 to 8, halves to even)"},
        {"1 + 2 & 3", "33", "& on the level of +, left to right"},
        {"'a' & 1.5 & NULL & True", "a1.5True", "& joins texts, null is empty"},
        {"'12' + '3'", "123", "+ joins two texts"},
        {"'12' + 3", "15", "+ reads a number text"},
        {"'12' * '3'", "36", "* reads number texts"},
        {"0.1 + 0.2", "0.3", "shortest general form (15 digits)"},
        {"9223372036854775807 + 1", "9.22337203685478E18", "whole overflow turns real"},
        {"4000000000 * 4000000000", "1.6E19", "whole multiplication past 64 bits"},
        {"1E300 * 1E300", "error: Sayısal taşma.", "real overflow"},
        {"1 / 0", "error: Sıfıra bölme.", "division by zero"},
        {"1 DIV 0", "error: Sıfıra bölme.", "whole division by zero"},
        {"MOD(5, 0)", "error: Sıfıra bölme.", "remainder by zero"},
        {"(-9223372036854775807 - 1) DIV -1", "9.22337203685478E18", "the one quotient past 64 bits"},
        {"(-1) ^ 0.5", kInvalid, "no real root"},
        {"NULL + 1", "", "null in arithmetic stays null"},
        {"-NULL", "", "prefix minus of null"},
        {"'abc' - 1", kInvalid, "text that is no number"},
        {"'abc' + 1", kInvalid, "+ with a text that is no number"},
        {"True + 1", kInvalid, "Boolean in arithmetic"},
        {"-'x'", kInvalid, "prefix minus of a text"},
    };
    check(std::begin(cases), std::end(cases), contextFor(english()));
}

// A number text compares with a number as a number, but any other text compares as text. NULL
// equals only NULL and is never less than anything. NOT binds tighter than =, and on a whole
// number it works bit by bit: NOT 1 is -2, so "NOT 1 = -2" is true. AND and OR on whole numbers
// are also bitwise: 6 AND 3 = 2. Booleans and numbers do not mix.
TEST(Operators, ComparisonsAndLogic)
{
    const Case cases[] = {
        {"1 < 2", "True", "numbers"},
        {"2 <= 2", "True", ""},
        {"3 > 4", "False", ""},
        {"3 >= 4", "False", ""},
        {"1 = 1.0", "True", "whole against real"},
        {"1 <> 2", "True", ""},
        {"1 != 1", "False", "!= is <>"},
        {"'10' = 10", "True", "number text against number"},
        {"'abc' < 'abd'", "True", "texts"},
        {"'a' = 'A'", "False", "texts compare with case"},
        {"'abc' = 5", "False", "text that is no number against a number compares as text"},
        {"NULL = NULL", "True", "null equals null"},
        {"NULL = 0", "False", "null equals nothing else"},
        {"NULL <> ''", "True", ""},
        {"NULL < 1", "False", "null is never less"},
        {"True > False", "True", "Booleans"},
        {"True = 1", kInvalid, "Boolean against number"},
        {"1 < 2 AND 2 < 3", "True", "comparisons before AND"},
        {"1 > 2 OR 2 < 3", "True", "OR"},
        {"True OR False AND False", "True", "AND before OR"},
        {"NOT True", "False", "NOT"},
        {"! False", "True", "! is NOT"},
        {"NOT 1 = -2", "True", "NOT binds tighter than =: (NOT 1) is -2"},
        {"NOT (1 = 2)", "True", "parenthesised condition"},
        {"6 AND 3", "2", "whole numbers bit by bit"},
        {"6 OR 3", "7", ""},
        {"NOT 0", "-1", "bitwise NOT of a whole number"},
        {"'True' AND True", "True", "text True with a Boolean"},
        {"'x' AND True", kInvalid, "text that is no Boolean"},
        {"'x' AND 'y'", kInvalid, "two texts"},
    };
    check(std::begin(cases), std::end(cases), contextFor(english()));
}

// With Turkish settings, results and number texts use the decimal comma and a point in a text is
// refused. Literals in the source always use the point: 1.5 prints as 1,5.
TEST(Operators, TurkishNumberSettings)
{
    const Case cases[] = {
        {"7 / 2", "3,5", "decimal comma in results"},
        {"'2,5' * 2", "5", "number texts read with the decimal comma"},
        {"'2.5' * 2", kInvalid, "a point is no decimal separator here"},
        {"1.5 & ''", "1,5", "source numbers always use the point"},
    };
    check(std::begin(cases), std::end(cases), contextFor(turkish()));
}

// Uses the same fixed clock in English. A date plus or minus a number moves it by that many days,
// and a date minus a date gives days: 14:05:09 is about 0.587 of a day. Multiplying a date and
// subtracting a date from a number are refused.
TEST(Operators, DatesTakeDaysAndGiveDays)
{
    const Case cases[] = {
        {"TARIH + 1", "3/14/26", "a date plus days"},
        {"TARIH - 1", "3/12/26", "a date minus days"},
        {"TARIHSAAT - TARIH > 0.58 AND TARIHSAAT - TARIH < 0.59", "True",
         "date minus date: days (14:05 is 0.587 days)"},
        {"TARIH < TARIHSAAT", "True", "dates compare by time"},
        {"TARIH * 2", kInvalid, "a date cannot be multiplied"},
        {"1 - TARIH", kInvalid, "days minus a date"},
    };
    check(std::begin(cases), std::end(cases), contextFor(english()));
}
