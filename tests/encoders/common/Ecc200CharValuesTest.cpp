// C40, Text and X12 values of single characters, row by row from the tables of ISO/IEC 16022.
#include "encoders/common/Ecc200CharValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kalvora::encoders;

// One character: its byte, whether the Text set (true) or the C40 set (false) applies, the values
// expected in order, and the table named on failure.
struct C40Row {
    const char* name;
    int byte;
    bool text;
    std::vector<int> values;
    const char* source;
};

class Ecc200C40Values : public testing::TestWithParam<C40Row> {};

TEST_P(Ecc200C40Values, MatchTheStandard)
{
    const C40Row& row = GetParam();
    std::vector<int> values;
    // Values are appended to an empty vector, so it holds exactly this character's values.
    // c40ValueCount must then agree with how many there are.
    appendC40Values(values, static_cast<std::uint8_t>(row.byte), row.text);
    EXPECT_EQ(values, row.values) << row.source;
    EXPECT_EQ(c40ValueCount(static_cast<std::uint8_t>(row.byte), row.text), static_cast<int>(row.values.size()));
}

constexpr const char* kC40 = "ISO/IEC 16022 Table C.1";
constexpr const char* kText = "ISO/IEC 16022 Table C.2";

// Worked rows: digits start at 4, so '7' is 11, and 'Z' is 39. A shifted character gives its shift
// value first, as 'a' in C40 gives 2 then 1. Bytes above 127 begin with 1, 30, then the value of
// the byte minus 128.
INSTANTIATE_TEST_SUITE_P(
    Characters, Ecc200C40Values,
    testing::Values(C40Row{"c40_space", ' ', false, {3}, kC40}, C40Row{"c40_digit", '7', false, {11}, kC40},
                    C40Row{"c40_capital", 'Z', false, {39}, kC40}, C40Row{"c40_control", 0x1F, false, {0, 31}, kC40},
                    C40Row{"c40_exclamation", '!', false, {1, 0}, kC40}, C40Row{"c40_colon", ':', false, {1, 15}, kC40},
                    C40Row{"c40_underscore", '_', false, {1, 26}, kC40}, C40Row{"c40_small", 'a', false, {2, 1}, kC40},
                    C40Row{"c40_delete", 0x7F, false, {2, 31}, kC40},
                    C40Row{"c40_upper_shift", 0xC1, false, {1, 30, 14}, kC40},
                    C40Row{"text_small", 'z', true, {39}, kText}, C40Row{"text_capital", 'A', true, {2, 1}, kText},
                    C40Row{"text_grave", '`', true, {2, 0}, kText}, C40Row{"text_brace", '{', true, {2, 27}, kText},
                    C40Row{"text_bracket", '[', true, {1, 22}, kText},
                    C40Row{"text_upper_shift", 0xE1, true, {1, 30, 14}, kText}),
    [](const auto& info) { return std::string(info.param.name); });

// An X12 character and its single expected value.
struct X12Row {
    const char* name;
    int c;
    int value;
};

class Ecc200X12Values : public testing::TestWithParam<X12Row> {};

// ISO/IEC 16022 5.2.7.
TEST_P(Ecc200X12Values, MatchTheStandard)
{
    const X12Row& row = GetParam();
    // Asserted first, so x12Value is only asked about characters the X12 set holds.
    ASSERT_TRUE(isX12Char(row.c));
    EXPECT_EQ(x12Value(row.c), row.value);
}

// Digits follow the four specials, so '9' is 4 + 9 = 13, and 'A' comes right after at 14.
INSTANTIATE_TEST_SUITE_P(Characters, Ecc200X12Values,
                         testing::Values(X12Row{"carriage_return", '\r', 0}, X12Row{"asterisk", '*', 1},
                                         X12Row{"greater_than", '>', 2}, X12Row{"space", ' ', 3},
                                         X12Row{"digit", '9', 13}, X12Row{"capital", 'A', 14}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
