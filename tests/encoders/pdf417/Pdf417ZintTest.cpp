// Where zint chooses the same codewords (numeric and byte compaction), its symbol and ours agree
// module for module: PDF417, truncated PDF417 and MicroPDF417.
#include "encoders/pdf417/Pdf417Encoder.h"
#include "encoders/pack_support/SymbolReaders.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pdf417;
using namespace kalvora::testsupport;
using M = Pdf417Mode;

// One comparison: a test name, our parameters and the text that both encoders receive.
struct ZintCase {
    const char* name;
    Pdf417Params params;
    std::string content;
};

// Maps our symbol kind to zint's symbology; any kind other than truncated or micro gets plain
// PDF417.
int zintSymbology(Pdf417Kind kind)
{
    switch (kind) {
    case Pdf417Kind::pkTruncated: return BARCODE_PDF417COMP;
    case Pdf417Kind::pkMicro: return BARCODE_MICROPDF417;
    default: return BARCODE_PDF417;
    }
}

class Pdf417AgreesWithZint : public testing::TestWithParam<ZintCase> {};

// Encodes with our parameters first, then gives zint the columns we used, and outside MicroPDF417
// also the level and rows, so zint cannot choose a different shape. For micro only the columns go,
// and zint picks the size from them.
TEST_P(Pdf417AgreesWithZint, ModuleForModule)
{
    const ZintCase& c = GetParam();
    const Pdf417Symbol ours = encodePdf417(c.content, c.params);
    ASSERT_FALSE(ours.error.failed()) << ours.error.text;
    ZintSymbol zint = makeZint(zintSymbology(c.params.kind));
    zint->option_2 = ours.usedCols;
    if (c.params.kind != Pdf417Kind::pkMicro) {
        zint->option_1 = ours.usedEcl;
        zint->option_3 = ours.usedRows;
    }
    std::string error;
    const auto reference = zintRows(zint.get(), c.content, &error);
    // zint reports failure through an empty row list, with the reason in error.
    ASSERT_FALSE(reference.empty()) << error;
    EXPECT_EQ(ours.rows, reference);
}

Pdf417Params p(M mode, int level, int cols, Pdf417Kind kind = Pdf417Kind::pkStandard)
{
    // The third field stays 0 in every case built here.
    return Pdf417Params{mode, level, 0, cols, kind};
}

// Bytes from 0x80 up, as 0x80 + (i·37 mod 128): i = 0 gives 0x80 and i = 1 gives 0xA5. Since 37
// and 128 share no factor, the first 128 values are distinct.
std::string bytes(size_t count)
{
    std::string s;
    for (size_t i = 0; i < count; ++i)
        s += static_cast<char>(0x80 + (i * 37) % 128);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Standard, Pdf417AgreesWithZint,
    testing::Values(
        ZintCase{"numeric_l2_c3", p(M::psPDF417Numeric, 2, 3), "12345678901234567890"},
        ZintCase{"numeric_l0_c5", p(M::psPDF417AutoCode, 0, 5), "0000000000000000000000000000001"},
        ZintCase{"numeric_l5_c7", p(M::psPDF417Numeric, 5, 7), std::string(200, '9')},
        ZintCase{"numeric_auto_level", p(M::psPDF417AutoCode, kAutomaticLevel, 12), std::string(130, '4') + "321"},
        ZintCase{"bytes_six_l3", p(M::psPDF417Binary, 3, 4), bytes(36)},
        ZintCase{"bytes_odd_l8", p(M::psPDF417Binary, 8, 20), bytes(41)},
        ZintCase{"truncated_numeric", p(M::psPDF417Numeric, 3, 4, Pdf417Kind::pkTruncated), "98765432109876543210"},
        ZintCase{"truncated_bytes", p(M::psPDF417Binary, 1, 6, Pdf417Kind::pkTruncated), bytes(30)}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Micro, Pdf417AgreesWithZint,
    testing::Values(
        ZintCase{"micro1_numeric", p(M::psPDF417Numeric, 0, 1, Pdf417Kind::pkMicro), "12345678901234"},
        ZintCase{"micro2_numeric", p(M::psPDF417Numeric, 0, 2, Pdf417Kind::pkMicro),
                 "1234567890123456789012345678901234567890"},
        ZintCase{"micro3_bytes", p(M::psPDF417Binary, 0, 3, Pdf417Kind::pkMicro), bytes(60)},
        ZintCase{"micro4_bytes", p(M::psPDF417Binary, 0, 4, Pdf417Kind::pkMicro), bytes(25)},
        ZintCase{"micro4_numeric_large", p(M::psPDF417Numeric, 0, 4, Pdf417Kind::pkMicro), std::string(250, '5')},
        ZintCase{"micro3_numeric_small", p(M::psPDF417Numeric, 0, 3, Pdf417Kind::pkMicro), "1234567890123"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "encoders/pdf417/MicroPdf417Tables.h"

namespace {

// Byte data whose byte compaction gives exactly `codewords` codewords (latch included), or empty.
std::string bytesGiving(int codewords)
{
    // Byte compaction costs the latch, plus 5 codewords per full group of six bytes, plus one per
    // remaining byte. For example, 13 bytes give 1 + 10 + 1 = 12. The first length from 1 to 299
    // with the requested cost wins.
    for (int length = 1; length < 300; ++length)
        if (1 + 5 * (length / 6) + length % 6 == codewords)
            return bytes(static_cast<size_t>(length));
    // Reached when no length in range gives the count, as for a count of 1.
    return {};
}

TEST(MicroPdf417AgreesWithZint, InEverySize)
{
    // zint takes the first size of the requested columns that holds the data; data that fill a size
    // (at most 125 codewords, our limit) make both choose it.
    for (const MicroPdf417Size& size : microPdf417Sizes()) {
        const std::string data = bytesGiving(std::min(size.dataCapacity(), 125));
        ASSERT_FALSE(data.empty());
        // Only the columns are fixed; the rows we choose must be the size's own.
        const Pdf417Symbol ours = encodePdf417(data, p(M::psPDF417Binary, 0, size.columns, Pdf417Kind::pkMicro));
        ASSERT_FALSE(ours.error.failed()) << ours.error.text;
        EXPECT_EQ(ours.usedRows, size.rows);
        ZintSymbol zint = makeZint(BARCODE_MICROPDF417);
        zint->option_2 = size.columns;
        // zint also gets only the columns and picks the size itself.
        EXPECT_EQ(ours.rows, zintRows(zint.get(), data)) << size.columns << " x " << size.rows;
    }
}

} // namespace
