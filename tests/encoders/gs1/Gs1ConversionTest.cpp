/*
 * Tests convertGs1, which rewrites GS1 content written in one of several input notations as an
 * element string, and the application-identifier table behind it. One parameterized suite compares
 * successful conversions with expected element strings, where a GS byte ends a variable-length
 * value that is not last. A second suite checks that refused input gives empty text with the
 * expected error code, position and message. A last test pins the table's size, its ends, and how
 * lookups resolve to wildcard entries.
 */
#include "encoders/gs1/Gs1AiTable.h"
#include "encoders/gs1/Gs1Conversion.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::gs1;
using kalvora::encoders::pack::PackErrorCode;

// The group separator byte 0x1D that the expected strings place after a variable-length value when
// another element follows.
const std::string GS(1, '\x1d');

struct ConversionCase {
    const char* source; // where the expectation comes from
    Fnc1Type type;
    Fnc1InputType input;
    std::string content;
    std::string expected;
};

class Gs1Converts : public testing::TestWithParam<ConversionCase> {};

TEST_P(Gs1Converts, GivesTheElementString)
{
    const ConversionCase& c = GetParam();
    // Only the fnc1GS1 rows rewrite the content; the fnc1FirstPosition/gs1Separators row and the
    // fnc1None row expect the input back unchanged.
    const Gs1Conversion result = convertGs1(c.content, c.type, c.input);
    EXPECT_FALSE(result.error.failed()) << result.error.text;
    EXPECT_EQ(result.text, c.expected) << c.source;
}

using T = Fnc1Type;
using I = Fnc1InputType;

// In the tilde rows, a mark followed by another mark gives the first as a literal: "~~", "[[",
// "~[" and "[~" become "~", "[", "~" and "[". A mark at the very start is kept. A mark before the
// next identifier becomes GS, and a trailing mark disappears.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gs1Converts,
    testing::Values(
        ConversionCase{"edge case: constructor value", T::fnc1GS1, I::gs1Classic, "(01)08680364066519",
                       "0108680364066519"},
        ConversionCase{"edge case: variable length then date", T::fnc1GS1, I::gs1Classic, "(10)ABC(17)251231",
                       "10ABC" + GS + "17251231"},
        ConversionCase{"fixed length element in the middle takes no separator", T::fnc1GS1, I::gs1Classic,
                       "(01)08680364066519(10)LOT7",
                       "0108680364066519"
                       "10LOT7"},
        ConversionCase{"variable element filled to its maximum takes no separator", T::fnc1GS1, I::gs1Classic,
                       "(30)12345678(10)A",
                       "3012345678"
                       "10A"},
        ConversionCase{"edge case: 3103 matches 310X", T::fnc1GS1, I::gs1Classic, "(3103)001250", "3103001250"},
        ConversionCase{"90 is found before 9X", T::fnc1GS1, I::gs1Classic, "(90)X(91)Y", "90X" + GS + "91Y"},
        ConversionCase{"empty classic content", T::fnc1GS1, I::gs1Classic, "", ""},
        ConversionCase{"edge case: percent form", T::fnc1GS1, I::gs1Percent, "10ABC%17251231",
                       "10ABC" + GS + "17251231"},
        ConversionCase{"double percent is a literal", T::fnc1GS1, I::gs1Percent, "10A%%B%21", "10A%B" + GS + "21"},
        ConversionCase{"tilde form", T::fnc1GS1, I::gs1Tilde, "10ABC~17251231", "10ABC" + GS + "17251231"},
        ConversionCase{"bracket form and doubled marks", T::fnc1GS1, I::gs1Tilde, "~10A~~B[[C~[D[~E[21",
                       "~10A~B[C~D[E" + GS + "21"},
        ConversionCase{"trailing mark is dropped", T::fnc1GS1, I::gs1Tilde, "10ABC~", "10ABC"},
        ConversionCase{"separators pass unchanged", T::fnc1FirstPosition, I::gs1Separators, "(10)AB%", "(10)AB%"},
        ConversionCase{"no FNC1 passes unchanged", T::fnc1None, I::gs1Classic, "no parentheses", "no parentheses"}));

// Positions are 1-based. "(01)08680364066519(10ABC" fails at 19, the second '('. "(17)2512" fails
// at 5, where the value starts after the four-character "(17)".
struct FailureCase {
    const char* source;
    std::string content;
    PackErrorCode code;
    int position;
    std::string text;
};

class Gs1Refuses : public testing::TestWithParam<FailureCase> {};

TEST_P(Gs1Refuses, ReportsCodePositionAndText)
{
    const FailureCase& c = GetParam();
    // Every failure row uses fnc1GS1 with the classic parenthesised notation.
    const Gs1Conversion result = convertGs1(c.content, T::fnc1GS1, I::gs1Classic);
    // A refused conversion leaves no partial element string behind.
    EXPECT_TRUE(result.text.empty());
    EXPECT_EQ(result.error.code, c.code) << c.source;
    EXPECT_EQ(result.error.position, c.position) << c.source;
    EXPECT_EQ(result.error.text, c.text) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gs1Refuses,
    testing::Values(FailureCase{"edge case: not beginning with (", "01)123", PackErrorCode::erGS1, 1,
                                "GS1 sözdizimi hatası"},
                    FailureCase{"no closing parenthesis", "(01)08680364066519(10ABC", PackErrorCode::erGS1, 19,
                                "GS1 sözdizimi hatası"},
                    FailureCase{"identifier with a letter", "(1A)X", PackErrorCode::erGS1_AI_MustBeInteger, 2,
                                "GS1 Uygulama tanımlayıcısı tamsayı olmalıdır"},
                    FailureCase{"empty identifier", "()X", PackErrorCode::erGS1_AI_MustBeInteger, 2,
                                "GS1 Uygulama tanımlayıcısı tamsayı olmalıdır"},
                    FailureCase{"unknown identifier", "(99999)1", PackErrorCode::erGS1_AI_NotFound, 2,
                                "GS1 bilinmeyen Uygulama tanımlayıcı"},
                    FailureCase{"edge case: 17 with four digits", "(17)2512", PackErrorCode::erGS1_BadValueLength, 5,
                                "Değer bu aralıklarda olmalıdır 6 ve 6"},
                    FailureCase{"variable data too long", "(10)123456789012345678901",
                                PackErrorCode::erGS1_BadValueLength, 5, "Değer bu aralıklarda olmalıdır 1 ve 20"},
                    FailureCase{"digits required", "(01)0868036406651X", PackErrorCode::erGS1_ValueMustBeInteger, 5,
                                "Değer tamsayı olmalıdır"}));

TEST(Gs1AiTable, HoldsTheIdentifiersInSearchOrder)
{
    const auto table = applicationIdentifiers();
    // Lookups depend on this order: specific identifiers must come before the wildcard entries
    // that would also cover them.
    ASSERT_EQ(table.size(), 115u);
    EXPECT_EQ(table.front().identifier, "00");
    EXPECT_EQ(table.back().identifier, "9X");
    // An X in an entry stands in for the digit in that place, so 3109, 7035 and 99 resolve to
    // 310X, 703X and 9X, while 90 keeps its own entry.
    EXPECT_EQ(findApplicationIdentifier("3109")->identifier, "310X");
    EXPECT_EQ(findApplicationIdentifier("90")->identifier, "90");
    EXPECT_EQ(findApplicationIdentifier("99")->identifier, "9X");
    EXPECT_EQ(findApplicationIdentifier("7035")->identifier, "703X");
    // An identifier with no entry gives nullptr rather than a nearby match.
    EXPECT_EQ(findApplicationIdentifier("338"), nullptr);
}

} // namespace
