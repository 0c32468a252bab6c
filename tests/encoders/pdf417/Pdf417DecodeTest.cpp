// Every symbol we make is read back by zxing-cpp.
#include "encoders/pdf417/Pdf417Encoder.h"
#include "encoders/pack_support/SymbolReaders.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pdf417;
using kalvora::testsupport::decodeRows;
using M = Pdf417Mode;

// One encode-and-read case; an empty expected means the reader must return the content unchanged.
struct DecodeCase {
    const char* name;
    Pdf417Params params;
    std::string content;
    std::string expected; // the bytes the reader gives; empty: the content itself
};

// Mixes words, a 20-digit run, multi-byte and control bytes and punctuation, so automatic mode has
// to switch between text, numeric and byte compaction.
std::string mixedContent()
{
    std::string s = "Kalvora etiket 2026: ";
    s += "12345678901234567890 ";
    s += "\xc5\x9f\xc4\x9f\xc3\xbc \x01\x02\x7f";
    s += "lower upper MIXED #$%&*+-./:; punct @[\\]_`~!|(){}?'\" end";
    return s;
}

// All 256 byte values in order, including 0 and the bytes above 0x7F.
std::string allBytes()
{
    std::string s;
    for (int i = 0; i < 256; ++i)
        s += static_cast<char>(i);
    return s;
}

class Pdf417Reads : public testing::TestWithParam<DecodeCase> {};

TEST_P(Pdf417Reads, BackToTheContent)
{
    const DecodeCase& c = GetParam();
    const Pdf417Symbol symbol = encodePdf417(c.content, c.params);
    ASSERT_FALSE(symbol.error.failed()) << symbol.error.text;
    // Each module is drawn 2 pixels wide and each row 6 pixels tall, with a 4-module quiet zone.
    const auto decoded = decodeRows(symbol.rows, ZXing::BarcodeFormat::PDF417, 2, 6, 4);
    ASSERT_TRUE(decoded) << c.name << ": " << symbol.usedRows << " x " << symbol.usedCols;
    EXPECT_EQ(decoded->bytes, c.expected.empty() ? c.content : c.expected);
}

// Rows and columns default to 0, which leaves the layout to the encoder.
Pdf417Params p(M mode, int level = kAutomaticLevel, int rows = 0, int cols = 0,
               Pdf417Kind kind = Pdf417Kind::pkStandard)
{
    return Pdf417Params{mode, level, rows, cols, kind};
}

// The hex case gives "Kalvora" because each hex pair becomes one byte.
INSTANTIATE_TEST_SUITE_P(
    Modes, Pdf417Reads,
    testing::Values(DecodeCase{"auto_mixed", p(M::psPDF417AutoCode), mixedContent(), ""},
                    DecodeCase{"auto_letters_digits", p(M::psPDF417AutoCode), "ABCDEFGH12345678901234", ""},
                    DecodeCase{"auto_shift_byte", p(M::psPDF417AutoCode), "ABCDE\x01", ""},
                    DecodeCase{"auto_byte_after_numeric", p(M::psPDF417AutoCode), "ABCDE1234567890123\x01", ""},
                    DecodeCase{"auto_all_bytes", p(M::psPDF417AutoCode), allBytes(), ""},
                    DecodeCase{"auto_block_defaults", p(M::psPDF417AutoCode, kAutomaticLevel, 10, 3), "Kalvora", ""},
                    DecodeCase{"alphanumeric", p(M::psPDF417Alphanumeric), "Text mode: a-z A-Z 0-9 (ok) ~{|}\r\n\tend",
                               ""},
                    DecodeCase{"binary_six", p(M::psPDF417Binary), "alcool", ""},
                    DecodeCase{"binary_odd", p(M::psPDF417Binary), "\xc3\xa9t\xc3\xa9 \xe2\x82\xac", ""},
                    DecodeCase{"binary_hex", p(M::psPDF417BinaryHex), "4b616c766f7261", "Kalvora"},
                    DecodeCase{"numeric_long", p(M::psPDF417Numeric), std::string(100, '7') + "0123456789", ""},
                    DecodeCase{"numeric_short", p(M::psPDF417Numeric), "0042", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Stresses sizes: levels 0 to 8, a 3-row symbol, 90 rows of bytes, 30 columns, 800 characters and
// a truncated symbol.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Pdf417Reads,
    testing::Values(DecodeCase{"level0", p(M::psPDF417AutoCode, 0), "level zero symbol", ""},
                    DecodeCase{"level4_cols5", p(M::psPDF417AutoCode, 4, 0, 5), "level four, five columns", ""},
                    DecodeCase{"level8", p(M::psPDF417AutoCode, 8), "level eight", ""},
                    DecodeCase{"rows3", p(M::psPDF417AutoCode, 2, 3, 0), "three rows only, many columns", ""},
                    DecodeCase{"rows90", p(M::psPDF417Binary, 3, 90, 0), std::string(300, 'x'), ""},
                    DecodeCase{"cols30", p(M::psPDF417AutoCode, kAutomaticLevel, 0, 30), std::string(500, 'Q'), ""},
                    DecodeCase{"auto_800", p(M::psPDF417AutoCode), std::string(800, 'k'), ""},
                    DecodeCase{"truncated", p(M::psPDF417AutoCode, 2, 0, 4, Pdf417Kind::pkTruncated),
                               "truncated symbol", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Each column count from 3 to 30 at levels 0, 3 and 8, minus the nine level-8 cases below 12
// columns: 75 symbols, each read back.
TEST(Pdf417ReadsInEveryShape, ColumnsAndLevels)
{
    const std::string content = "Kalvora PDF417 0123456789012345678 shape test";
    for (int cols = 3; cols <= 30; ++cols)
        for (int level : {0, 3, 8}) {
            if (level == 8 && cols < 12)
                continue; // 512 check codewords need at least 12 columns within 90 rows
            const Pdf417Symbol symbol = encodePdf417(content, p(M::psPDF417AutoCode, level, 0, cols));
            ASSERT_FALSE(symbol.error.failed()) << cols << " columns, level " << level << ": " << symbol.error.text;
            const auto decoded = decodeRows(symbol.rows, ZXing::BarcodeFormat::PDF417, 2, 6, 4);
            ASSERT_TRUE(decoded) << cols << " columns, level " << level;
            EXPECT_EQ(decoded->bytes, content);
        }
}

} // namespace
