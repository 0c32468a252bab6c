/*
 * Checks the finite-field arithmetic and the Reed-Solomon check-codeword encoder built on it. The
 * field's exp and log tables must invert each other, and subtract must undo add. Encoder output
 * must match two published symbol examples. Every data-plus-check codeword must evaluate to zero
 * at each generator root, which the evaluate helper tests by Horner evaluation in the field.
 */
#include "encoders/common/GaloisField.h"
#include "encoders/common/ReedSolomon.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kalvora::encoders;

namespace {

// c(a^(first + i)) for the codeword polynomial c = data followed by checks, highest power first.
int evaluate(const GaloisField& f, const std::vector<int>& c, int x)
{
    // Horner's rule: each step multiplies the running value by x and adds the next coefficient, so
    // the first element ends with the highest power. For c = {1, 2} the result is 1·x + 2.
    int value = 0;
    for (int coefficient : c)
        value = f.add(f.multiply(value, x), coefficient);
    return value;
}

} // namespace

TEST(GaloisField, TablesAreInverse)
{
    for (const GaloisField& f : {GaloisField::binary(0x11D), GaloisField::binary(0x12D), GaloisField::prime(929, 3)}) {
        for (int a = 1; a < f.size(); ++a) {
            ASSERT_EQ(f.exp(f.log(a)), a);
            // The offset is reduced modulo the field size so one line serves both the binary
            // fields and the prime field of 929.
            ASSERT_EQ(f.subtract(f.add(a, 7 % f.size()), 7 % f.size()), a);
        }
    }
    EXPECT_EQ(GaloisField::binary(0x11D).exp(8), 0x1D); // x^8 = x^4 + x^3 + x^2 + 1
    EXPECT_EQ(GaloisField::binary(0x12D).exp(8), 0x2D); // x^8 = x^5 + x^3 + x^2 + 1
    EXPECT_EQ(GaloisField::prime(929, 3).multiply(500, 2), 71);
}

struct KnownCodewords {
    const char* source;
    int polynomial;
    int firstRoot;
    std::vector<int> data;
    std::vector<int> check;
};

TEST(ReedSolomon, MatchesPublishedExamples)
{
    const KnownCodewords cases[] = {
        {"ISO/IEC 18004 Annex I: 01234567, version 1-M",
         0x11D,
         0,
         {16, 32, 12, 86, 97, 128, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17},
         {165, 36, 212, 193, 237, 54, 199, 135, 44, 85}},
        {"ISO/IEC 16022 Annex O: 123456, 10 x 10", 0x12D, 1, {142, 164, 186}, {114, 25, 5, 88, 102}},
    };
    for (const auto& c : cases) {
        const GaloisField field = GaloisField::binary(c.polynomial);
        // The check count comes from the expected vector, so the generator gets exactly as many
        // roots as the reference lists check values.
        const ReedSolomonEncoder rs(field, int(c.check.size()), c.firstRoot);
        EXPECT_EQ(rs.encode(c.data), c.check) << c.source;
    }
}

TEST(ReedSolomon, CodewordsVanishAtTheGeneratorRoots)
{
    struct FieldCase {
        GaloisField field;
        int firstRoot;
    };
    const FieldCase fields[] = {
        {GaloisField::binary(0x11D), 0}, {GaloisField::binary(0x12D), 1}, {GaloisField::prime(929, 3), 1}};
    for (const auto& fc : fields) {
        for (int n : {1, 2, 7, 30, 68}) {
            std::vector<int> data;
            // With 3n + 5 values there is always more data than checks, and (i*131 + 17) mod size
            // keeps every value inside the field.
            for (int i = 0; i < 3 * n + 5; ++i)
                data.push_back((i * 131 + 17) % fc.field.size());
            const ReedSolomonEncoder rs(fc.field, n, fc.firstRoot);
            std::vector<int> c = data;
            const std::vector<int> check = rs.encode(data);
            c.insert(c.end(), check.begin(), check.end());
            // The roots tested are a^firstRoot through a^(firstRoot + n - 1), matching the
            // arguments the encoder was built with.
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(evaluate(fc.field, c, fc.field.exp(fc.firstRoot + i)), 0)
                    << "field " << fc.field.size() << " n " << n << " root " << i;
        }
    }
}
