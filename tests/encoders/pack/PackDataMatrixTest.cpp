#include "encoders/pack/PackDataMatrixEncoder.h"
#include "encoders/packresult/PackMessages.h"
#include "encoders/pack_support/SymbolReaders.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pack;
using namespace kalvora::testsupport;
using kalvora::encoders::gs1::Fnc1InputType;
using kalvora::encoders::gs1::Fnc1Type;
using E = DataMatrixEncoding;

DataMatrixParams dm(E encoding = E::dmeAutomatic, int version = kDataMatrixAutomatic)
{
    DataMatrixParams p;
    p.encoding = encoding;
    p.version = version;
    return p;
}

DataMatrixParams gs1Block()
{
    DataMatrixParams p;
    p.fnc1Type = Fnc1Type::fnc1GS1;
    p.fnc1InputType = Fnc1InputType::gs1Classic;
    return p;
}

TEST(PackDataMatrix, BlockDefaultMakesNineCodewordsIn16x16)
{
    // Edge case: FNC1 and eight ASCII digit pairs of 0108680364066519.
    const DataMatrixSymbol symbol = encodePackDataMatrix("(01)08680364066519", gs1Block());
    ASSERT_FALSE(symbol.error.failed());
    EXPECT_EQ(symbol.dataCodewords, (std::vector<int>{232, 131, 138, 198, 133, 194, 136, 195, 149}));
    EXPECT_EQ(symbol.modules.width(), 16);
    EXPECT_EQ(symbol.modules.height(), 16);
    const auto decoded = decodeMatrix(symbol.modules, ZXing::BarcodeFormat::DataMatrix);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bytes, "0108680364066519");
    EXPECT_EQ(decoded->symbologyIdentifier, "]d2");
}

struct CodewordCase {
    const char* source;
    DataMatrixParams params;
    std::string content;
    std::vector<int> expected;
};

class PackDataMatrixCodewords : public testing::TestWithParam<CodewordCase> {};

TEST_P(PackDataMatrixCodewords, BeforePads)
{
    const CodewordCase& c = GetParam();
    const DataMatrixSymbol symbol = encodePackDataMatrix(c.content, c.params);
    ASSERT_FALSE(symbol.error.failed());
    EXPECT_EQ(symbol.dataCodewords, c.expected) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackDataMatrixCodewords,
    testing::Values(
        CodewordCase{"digit pairs in ASCII", dm(), "123456", {142, 164, 186}},
        CodewordCase{"ASCII upper shift", dm(E::dmeASCII), "\xc3\xa9", {235, 68, 235, 42}},
        CodewordCase{
            "ISO/IEC 16022 C40 example AIMAIM: 230, 91, 11, 91, 11", dm(E::dmeC40), "AIMAIM", {230, 91, 11, 91, 11}},
        CodewordCase{"C40 two values left: Shift 1 pad; 12 x 12 is full, no unlatch",
                     dm(E::dmeC40),
                     "AIMAI",
                     {230, 91, 11, 90, 241}},
        CodewordCase{"C40 two values with more room left: unlatch and ASCII",
                     dm(E::dmeC40),
                     "AIMAIMAI",
                     {230, 91, 11, 91, 11, 254, 66, 74}},
        CodewordCase{
            "C40 with capacity left ends with the unlatch", dm(E::dmeC40), "AIMAIMA", {230, 91, 11, 91, 11, 254, 66}},
        CodewordCase{"X12 one value left goes to ASCII after unlatch", dm(E::dmeX12), "ABC1", {238, 89, 233, 254, 50}},
        CodewordCase{"group separator is ASCII 29", gs1Block(), "(10)AB(21)1", {232, 140, 66, 67, 30, 151, 50}},
        CodewordCase{"Base 256 field with its randomised length", dm(E::dmeBinary), "ab", {231, 46, 34, 185}}));

struct DecodeCase {
    const char* name;
    DataMatrixParams params;
    std::string content;
};

class PackDataMatrixReads : public testing::TestWithParam<DecodeCase> {};

TEST_P(PackDataMatrixReads, BackToTheContent)
{
    const DecodeCase& c = GetParam();
    const DataMatrixSymbol symbol = encodePackDataMatrix(c.content, c.params);
    ASSERT_FALSE(symbol.error.failed()) << c.name;
    const auto decoded = decodeMatrix(symbol.modules, ZXing::BarcodeFormat::DataMatrix);
    ASSERT_TRUE(decoded) << c.name << " size " << symbol.version;
    EXPECT_EQ(decoded->bytes, c.content);
}

std::string allBytes()
{
    std::string s;
    for (int i = 0; i < 256; ++i)
        s += static_cast<char>(i);
    return s;
}

const std::string kMixed = "Kalvora label 2026-12-13 LOT:AB12*X>Y\r\n \xc5\x9f\xc4\x9f\xc3\xbc lower text ~{}";

INSTANTIATE_TEST_SUITE_P(
    Encodations, PackDataMatrixReads,
    testing::Values(DecodeCase{"ascii", dm(E::dmeASCII), kMixed}, DecodeCase{"c40", dm(E::dmeC40), kMixed},
                    DecodeCase{"text", dm(E::dmeText), kMixed}, DecodeCase{"x12", dm(E::dmeX12), kMixed},
                    DecodeCase{"edifact", dm(E::dmeEDIFACT), kMixed}, DecodeCase{"base256", dm(E::dmeBinary), kMixed},
                    DecodeCase{"auto_mixed", dm(), kMixed}, DecodeCase{"auto_all_bytes", dm(), allBytes()},
                    DecodeCase{"auto_upper", dm(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGH"},
                    DecodeCase{"auto_lower", dm(), "the quick brown fox jumps over the lazy dog"},
                    DecodeCase{"auto_x12", dm(), "ABC*DEF>GHI\rJKL*MNO>PQR\r"},
                    DecodeCase{"auto_edifact", dm(), "A=B=C=D=E=F=G=H=I;J;K;L;M?N?O?"},
                    DecodeCase{"auto_binary", dm(), "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89"},
                    DecodeCase{"auto_1500", dm(), std::string(1500, 'Z')},
                    DecodeCase{"edifact_tails", dm(E::dmeEDIFACT), "ABCDE"},
                    DecodeCase{"c40_tail_one", dm(E::dmeC40), "ABCD"},
                    DecodeCase{"c40_unlatch_fills_symbol", dm(E::dmeC40), "AIMAIMAIM"},
                    DecodeCase{"edifact_three_left", dm(E::dmeEDIFACT), "ABCDEFG"},
                    DecodeCase{"x12_non_x12_inside", dm(E::dmeX12), "AB*CDaEF>G"},
                    DecodeCase{"text_upper_shift", dm(E::dmeText), "\xe9t\xe9"}),
    [](const auto& info) { return std::string(info.param.name); });

class PackDataMatrixSizes : public testing::TestWithParam<int> {};

TEST_P(PackDataMatrixSizes, EveryFixedSizeReads)
{
    const int version = GetParam();
    for (E encoding : {E::dmeAutomatic, E::dmeC40, E::dmeEDIFACT}) {
        if (version == 1 && encoding != E::dmeAutomatic)
            continue; // 10 x 10 holds three codewords: only the ASCII digit pair form fits
        const DataMatrixSymbol symbol = encodePackDataMatrix("AB12", dm(encoding, version));
        ASSERT_FALSE(symbol.error.failed());
        EXPECT_EQ(symbol.version, version);
        const auto decoded = decodeMatrix(symbol.modules, ZXing::BarcodeFormat::DataMatrix);
        ASSERT_TRUE(decoded) << "size " << version << " encoding " << static_cast<int>(encoding);
        EXPECT_EQ(decoded->bytes, "AB12");
    }
}

INSTANTIATE_TEST_SUITE_P(All, PackDataMatrixSizes, testing::Range(1, 31));

TEST(PackDataMatrix, SizeOrderAndRefusals)
{
    EXPECT_EQ(encodePackDataMatrix("123456", dm()).version, 1);                    // 10 x 10
    EXPECT_EQ(encodePackDataMatrix(std::string(1556 * 2, '1'), dm()).version, 24); // 144 x 144
    EXPECT_EQ(encodePackDataMatrix(std::string(1559 * 2, '1'), dm()).error.code, PackErrorCode::erOutOfMaxCapacity);
    EXPECT_EQ(encodePackDataMatrix(std::string(20, 'x'), dm(E::dmeASCII, 1)).error.code,
              PackErrorCode::erOutOfMaxCapacity);
    // The reason names the capacity that was outgrown: 3 data codewords of 10 x 10, 1558 of 144 x 144.
    EXPECT_EQ(encodePackDataMatrix(std::string(20, 'x'), dm(E::dmeASCII, 1)).error.text,
              messages::codewordCapacityOvercome(3));
    EXPECT_EQ(encodePackDataMatrix(std::string(1559 * 2, '1'), dm()).error.text,
              messages::codewordCapacityOvercome(1558));
    EXPECT_EQ(encodePackDataMatrix("(17)2512", gs1Block()).error.code, PackErrorCode::erGS1_BadValueLength);
}

} // namespace
