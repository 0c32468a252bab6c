/*
 * Checks the Data Matrix ECC 200 builder at three levels. First, each size's bit placement must
 * cover every codeword bit exactly once. Second, the 144 x 144 size's check codewords must
 * interleave across ten Reed-Solomon blocks in both of its layouts. Third, whole symbols of every
 * size must decode with ZXing and match zint module for module. Sizes come from dataMatrixSizes(),
 * and data comes from fixed formulas, so each run sees the same codewords.
 */
#include "encoders/common/ZintReference.h"
#include "encoders/common/ZxingDecode.h"
#include "encoders/common/DataMatrixSizes.h"
#include "encoders/common/Ecc200Placement.h"
#include "encoders/common/Ecc200Symbol.h"
#include "encoders/common/GaloisField.h"
#include "encoders/common/ReedSolomon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace kalvora::encoders;
using kalvora::testing::zintMatrix;

TEST(Ecc200Placement, EveryBitOfEveryCodewordLandsOnce)
{
    for (const DataMatrixSize& size : dataMatrixSizes()) {
        // Placement works on each size's mapping area, not on the symbol's full rows and columns.
        const int rows = size.mappingRows(), cols = size.mappingCols();
        const std::vector<int> place = ecc200Placement(rows, cols);
        std::set<int> seen;
        int fixed = 0;
        for (int v : place) {
            // Negative entries are fixed modules. Every other entry names one codeword bit and
            // must appear only once.
            if (v < 0)
                ++fixed;
            else
                EXPECT_TRUE(seen.insert(v).second) << size.rows << "x" << size.cols;
        }
        const int codewords = size.dataCodewords + size.checkCodewords;
        EXPECT_EQ(int(seen.size()), 8 * codewords) << size.rows << "x" << size.cols;
        // With the count equal to 8 per codeword and the largest value at 8n − 1, the bits present
        // are exactly 0 through 8n − 1.
        EXPECT_EQ(*seen.rbegin(), 8 * codewords - 1);
        // A size either fills its mapping area completely or leaves exactly four fixed modules.
        EXPECT_TRUE(fixed == 0 || fixed == 4) << size.rows << "x" << size.cols;
    }
}

TEST(Ecc200Symbol, InterleavesTheLargestSymbolInTenBlocks)
{
    // ISO/IEC 16022 Table 7: 144 x 144 has 8 blocks of 156 and 2 of 155 data codewords, 62 checks
    // each. Strict layout: block b's checks at b + 10 j; rotated: at (b + 2) mod 10 + 10 j.
    const DataMatrixSize& size = dataMatrixSizes()[23];
    ASSERT_EQ(size.rows, 144);
    // The values (7i + 3) mod 256 differ from one codeword to the next, so checks placed in the
    // wrong slot show up.
    std::vector<int> data(size.dataCodewords);
    for (int i = 0; i < size.dataCodewords; ++i)
        data[i] = (i * 7 + 3) % 256;
    const GaloisField field = GaloisField::binary(0x12D);
    // This encoder recomputes each block's checks separately from ecc200AddCheckCodewords, for
    // comparison.
    const ReedSolomonEncoder rs(field, 62, 1);
    const std::vector<int> strict = ecc200AddCheckCodewords(size, data, Ecc200Layout144::Strict);
    const std::vector<int> rotated = ecc200AddCheckCodewords(size, data, Ecc200Layout144::Rotated);
    // 1558 data codewords (8 × 156 + 2 × 155) plus 10 blocks × 62 checks, which is 620.
    ASSERT_EQ(int(strict.size()), 1558 + 620);
    // Both layouts keep the data at the front unchanged; they differ only in where the checks go.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), strict.begin()));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), rotated.begin()));
    for (int b = 0; b < 10; ++b) {
        std::vector<int> block;
        // Codeword i belongs to block i mod 10. Block 7 takes 7, 17, …, 1557 (156 values), while
        // block 8 stops at 1548 (155).
        for (int i = b; i < 1558; i += 10)
            block.push_back(data[i]);
        ASSERT_EQ(int(block.size()), b < 8 ? 156 : 155);
        const std::vector<int> check = rs.encode(block);
        for (int j = 0; j < 62; ++j) {
            EXPECT_EQ(strict[1558 + b + 10 * j], check[j]) << "block " << b;
            // In the rotated layout, block 8's checks land in slot 0 and block 0's in slot 2.
            EXPECT_EQ(rotated[1558 + (b + 2) % 10 + 10 * j], check[j]) << "block " << b;
        }
    }
}

// Digit pairs are single ASCII codewords (130 + value), the same in every encoder: a string of
// 2 x capacity digits fills a size exactly, so zint's symbol fixes our finders, Reed-Solomon
// blocks, interleaving and placement for every size.
TEST(Ecc200Symbol, EqualsZintForEverySize)
{
    const auto sizes = dataMatrixSizes();
    for (int index = 0; index < int(sizes.size()); ++index) {
        const DataMatrixSize& size = sizes[index];
        std::string digits;
        std::vector<int> data;
        for (int i = 0; i < size.dataCodewords; ++i) {
            // i = 0 gives pair 11, digits "11" and codeword 141; i = 1 gives pair 48 and codeword
            // 178.
            const int pair = (i * 37 + 11) % 100;
            digits += char('0' + pair / 10);
            digits += char('0' + pair % 10);
            data.push_back(130 + pair);
        }
        // The same codewords go through check codewords, placement and finders here.
        const BitMatrix ours = ecc200Matrix(size, ecc200AddCheckCodewords(size, data));
        // ZXing must read the original digits back from our symbol.
        EXPECT_EQ(kalvora::testing::zxingDecode(ours, ZXing::BarcodeFormat::DataMatrix), digits)
            << size.rows << "x" << size.cols << " (zxing)";
        const BitMatrix theirs = zintMatrix({BARCODE_DATAMATRIX, -1, index + 1, 0}, digits);
        // zint's symbol for the same digits must then match ours module for module.
        EXPECT_EQ(ours, theirs) << size.rows << "x" << size.cols << " (zint, same codewords)";
    }
}
