/*
 * Checks the PDF417 encoder stage by stage. It covers the data codewords each compaction mode
 * gives, the error correction codewords mod 929, the rows × columns layout, the automatic error
 * correction level and the finished rows of standard, truncated and Micro PDF417 symbols. The
 * codeword cases pass content and a mode to encodeDataCodewords, and the layout cases call
 * chooseLayout directly. The symbol cases go through encodePdf417, which adds the length
 * descriptor, pads and check codewords before drawing rows.
 */
#include "encoders/pdf417/Pdf417ErrorCorrection.h"
#include "encoders/pdf417/Pdf417DataCodewords.h"
#include "encoders/pdf417/Pdf417Encoder.h"
#include "encoders/pdf417/Pdf417Layout.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pdf417;
using kalvora::encoders::pack::PackErrorCode;
using M = Pdf417Mode;

// Content, mode and the exact data codewords expected, without length descriptor or error
// correction.
struct CodewordCase {
    const char* source;
    Pdf417Mode mode;
    std::string content;
    std::vector<int> expected;
};

class DataCodewordsOf : public testing::TestWithParam<CodewordCase> {};

TEST_P(DataCodewordsOf, Content)
{
    const CodewordCase& c = GetParam();
    const DataCodewords data = encodeDataCodewords(c.content, c.mode);
    EXPECT_FALSE(data.error.failed()) << data.error.text;
    EXPECT_EQ(data.codewords, c.expected) << c.source;
}

// 900, 901/924, 902 and 913 start text, byte, numeric and single-byte-shift runs. Text codewords
// pack two values as high × 30 + low, so in "PDF417" 453 = 15 × 30 + 3 (P, D), 178 = 5 × 30 + 28
// (F, latch to mixed) and 239 = 7 × 30 + 29 (7, pad). The six bytes of "alcool" take 924 and the
// odd hex byte run takes 901. In the auto case 1, 63, 125 and 187 are the pairs AB, CD, EF and GH.
// In the fifth-printable-character case, 'J' follows a second 901.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataCodewordsOf,
    testing::Values(
        CodewordCase{
            "ISO/IEC 15438 text compaction example", M::psPDF417Alphanumeric, "PDF417", {900, 453, 178, 121, 239}},
        CodewordCase{
            "ISO/IEC 15438 byte compaction example", M::psPDF417Binary, "alcool", {924, 163, 238, 432, 766, 244}},
        CodewordCase{"ISO/IEC 15438 numeric compaction example",
                     M::psPDF417Numeric,
                     "000213298174000",
                     {902, 1, 624, 434, 632, 282, 200}},
        CodewordCase{
            "hex pairs become bytes, odd length gets a leading 0", M::psPDF417BinaryHex, "a6C", {901, 0x0a, 0x6c}},
        CodewordCase{"edge case: A-H and 14 digits, text then numeric",
                     M::psPDF417AutoCode,
                     "ABCDEFGH12345678901234",
                     {900, 1, 63, 125, 187, 902, 171, 209, 269, 12, 434}},
        CodewordCase{"edge case: e-acute after text, two bytes by latch 901",
                     M::psPDF417AutoCode,
                     "ABCDE\xc3\xa9",
                     {900, 1, 63, 149, 901, 0xc3, 0xa9}},
        CodewordCase{
            "single control byte after text is shifted", M::psPDF417AutoCode, "ABCDE\x01", {900, 1, 63, 149, 913, 1}},
        CodewordCase{"single byte after a numeric run is not shifted but latched",
                     M::psPDF417AutoCode,
                     "ABCDE1234567890123\x01",
                     {900, 1, 63, 149, 902, 17, 110, 836, 811, 223, 901, 1}},
        CodewordCase{"byte run keeps four printable characters, stops at the fifth",
                     M::psPDF417AutoCode,
                     "ABCDE\x01"
                     "FGHIJ",
                     {900, 1, 63, 149, 901, 1, 'F', 'G', 'H', 'I', 901, 'J'}},
        CodewordCase{"short printable run stays in the byte run",
                     M::psPDF417AutoCode,
                     "\x01"
                     "AB",
                     {901, 1, 'A', 'B'}},
        CodewordCase{"text sub-modes: lower, mixed, punctuation shift and latch",
                     M::psPDF417AutoCode,
                     "ab1!@#", // ll a b ml 1 pl ! @ al ml # ps
                     {900, 27 * 30 + 0, 1 * 30 + 28, 1 * 30 + 25, 10 * 30 + 3, 29 * 30 + 28, 15 * 30 + 29}}));

// Positions count from 1 and the reported character is the offending byte taken as one code point.
TEST(Pdf417Validation, ReportsTheFirstBadCharacter)
{
    const Pdf417Symbol symbol =
        encodePdf417("\xc3\xa9t\xc3\xa9", {M::psPDF417Alphanumeric, kAutomaticLevel, 0, 0, Pdf417Kind::pkStandard});
    EXPECT_TRUE(symbol.rows.empty());
    EXPECT_EQ(symbol.error.text, "Bad char in PDF417, position 1, char : \xc3\x83"); // byte 0xC3 read as U+00C3

    const Pdf417Symbol numeric =
        encodePdf417("12a", {M::psPDF417Numeric, kAutomaticLevel, 0, 0, Pdf417Kind::pkStandard});
    EXPECT_EQ(numeric.error.text, "Bad char in PDF417, position 3, char : a");
    const Pdf417Symbol hex = encodePdf417("0G", {M::psPDF417BinaryHex, kAutomaticLevel, 0, 0, Pdf417Kind::pkStandard});
    EXPECT_EQ(hex.error.text, "Bad char in PDF417, position 2, char : G");
}

// data starts with its own length descriptor, 5 codewords in all.
TEST(Pdf417ErrorCorrection, DataFollowedByChecksIsACodeword)
{
    // With k = 2 the generator is x^2 - 12x + 27 (ISO/IEC 15438 Annex F: coefficients 27 and 917): the
    // whole message evaluated at the roots 3 and 9 of the generator gives 0 mod 929.
    const std::vector<int> data{5, 453, 178, 121, 239};
    std::vector<int> message = data;
    const std::vector<int> ecc = errorCorrectionCodewords(data, 2);
    message.insert(message.end(), ecc.begin(), ecc.end());
    for (int root : {3, 9}) {
        long long value = 0;
        // Horner's rule: each step multiplies by the root and reduces mod 929, so value stays
        // below 929 and long long leaves room for the product.
        for (int cw : message)
            value = (value * root + cw) % 929;
        EXPECT_EQ(value, 0) << root;
    }
}

// Codeword count n and requested rows/cols, 0 meaning automatic, against the layout chooseLayout
// returns.
struct LayoutCase {
    const char* source;
    int n;
    int rows;
    int cols;
    int expectedRows;
    int expectedCols;
};

class Pdf417LayoutOf : public testing::TestWithParam<LayoutCase> {};

TEST_P(Pdf417LayoutOf, Codewords)
{
    const LayoutCase& c = GetParam();
    const Pdf417Layout layout = chooseLayout(c.n, c.rows, c.cols);
    EXPECT_FALSE(layout.error.failed());
    EXPECT_EQ(layout.rows, c.expectedRows) << c.source;
    EXPECT_EQ(layout.cols, c.expectedCols) << c.source;
}

// Given columns c, rows come out as round(n / c) + 1, so 30 codewords at 3 columns give 11 rows.
// Given rows, columns follow the same rule, so 9 at 3 rows give 4. With both automatic, 30 ends at
// 3 columns: 9 rows hold only 27, so a tenth row is added. 13 ends at 2 columns: 6 rows hold 12,
// so a seventh is added. With rows 10 and 3 columns, 45 codewords do not fit, so the columns go up
// to 5.
INSTANTIATE_TEST_SUITE_P(Cases, Pdf417LayoutOf,
                         testing::Values(LayoutCase{"edge case: n = 30 both automatic", 30, 0, 0, 10, 3},
                                         LayoutCase{"edge case: 45 codewords, rows 10", 45, 10, 3, 10, 5},
                                         LayoutCase{"columns given", 30, 0, 3, 11, 3},
                                         LayoutCase{"rows below 3 become 3", 9, 1, 0, 3, 4},
                                         LayoutCase{"columns below 3 become 3", 9, 0, 1, 4, 3},
                                         LayoutCase{"automatic, 3c x c short of n adds a row", 13, 0, 0, 7, 2}));

TEST(Pdf417Layout, RefusesWhatDoesNotFit)
{
    // 300 codewords over 3 rows or 3 columns need round(300 / 3) + 1 = 101 of the other, which the
    // encoder refuses.
    EXPECT_EQ(chooseLayout(930, 0, 0).error.text, "PDF417 Max data error");
    EXPECT_EQ(chooseLayout(300, 3, 0).error.text, "PDF417 Max data error"); // 101 columns
    EXPECT_EQ(chooseLayout(300, 0, 3).error.text, "PDF417 Max data error"); // 101 rows
}

// Levels rise at the boundaries 40/41, 160/161, 320/321 and 863/864.
TEST(Pdf417Level, AutomaticLevelFollowsTheCodewordCount)
{
    EXPECT_EQ(automaticLevel(1), 2);
    EXPECT_EQ(automaticLevel(40), 2);
    EXPECT_EQ(automaticLevel(41), 3);
    EXPECT_EQ(automaticLevel(160), 3);
    EXPECT_EQ(automaticLevel(161), 4);
    EXPECT_EQ(automaticLevel(320), 4);
    EXPECT_EQ(automaticLevel(321), 5);
    EXPECT_EQ(automaticLevel(863), 5);
    EXPECT_EQ(automaticLevel(864), 6);
}

TEST(Pdf417Symbol, CarriesLengthDescriptorPadsAndSizes)
{
    // Level 1, automatic rows and 3 columns for the text example.
    const Pdf417Symbol symbol = encodePdf417("PDF417", {M::psPDF417Alphanumeric, 1, 0, 3, Pdf417Kind::pkStandard});
    ASSERT_FALSE(symbol.error.failed());
    // 1 + 5 data + 4 ECW = 10 -> rows Round(10 / 3) + 1 = 4; 12 codewords, 8 before error correction.
    EXPECT_EQ(symbol.usedRows, 4);
    EXPECT_EQ(symbol.usedCols, 3);
    EXPECT_EQ(symbol.usedEcl, 1);
    // The first codeword, 8, counts itself, the 5 data codewords and the two 900 pads.
    EXPECT_EQ(std::vector<int>(symbol.codewords.begin(), symbol.codewords.begin() + 8),
              (std::vector<int>{8, 900, 453, 178, 121, 239, 900, 900}));
    ASSERT_EQ(symbol.rows.size(), 4u);
    // A 17-module start pattern, 3 data columns and two row indicator columns of 17 each, then an
    // 18-module stop pattern.
    EXPECT_EQ(symbol.rows[0].size(), 17u * (3 + 2) + 17 + 18);
    EXPECT_EQ(symbol.rows[0].substr(0, 17), "11111111010101000");
    EXPECT_EQ(symbol.rows[0].substr(symbol.rows[0].size() - 18), "111111101000101001");

    const Pdf417Symbol truncated = encodePdf417("PDF417", {M::psPDF417Alphanumeric, 1, 0, 3, Pdf417Kind::pkTruncated});
    // Truncated rows keep start, left indicator and data (5 × 17 modules) and end in a single
    // closing bar instead of the right indicator and stop pattern.
    EXPECT_EQ(truncated.rows[0].size(), 17u * (3 + 2) + 1);
    EXPECT_EQ(truncated.rows[0].back(), '1');
}

TEST(MicroPdf417Symbol, PicksTheFirstSizeThatHoldsTheData)
{
    Pdf417Params params{M::psPDF417Numeric, kAutomaticLevel, 0, 2, Pdf417Kind::pkMicro};
    const Pdf417Symbol symbol = encodePdf417("1234567890123", params);
    ASSERT_FALSE(symbol.error.failed()) << symbol.error.text;
    EXPECT_EQ(symbol.usedCols, 2);
    EXPECT_EQ(symbol.usedRows, 8); // 2 x 8 holds 8 data codewords
    EXPECT_EQ(symbol.usedEcl, 0);
    // Two 10-module row patterns frame 2 data columns of 17, followed by one closing module.
    EXPECT_EQ(symbol.rows[0].size(), 10u + 2 * 17 + 10 + 1);

    // Micro columns above 4 are cut to 4.
    params.cols = 9; // above 4 becomes 4
    EXPECT_EQ(encodePdf417("1", params).usedCols, 4);
    // Keeps the 4 columns from above and adds 5 rows, a size the Micro table lacks, so encoding
    // fails.
    params.rows = 5; // no 4-column size with 5 rows
    EXPECT_EQ(encodePdf417("1", params).error.text, "PDF417 max. capacity error.");
    const Pdf417Symbol tooLong =
        encodePdf417(std::string(400, 'A'), {M::psPDF417Binary, kAutomaticLevel, 0, 0, Pdf417Kind::pkMicro});
    EXPECT_EQ(tooLong.error.text, "PDF417 max. capacity error.");
}

} // namespace
