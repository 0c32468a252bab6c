/*
 * Tests zero padding and the print rows built from a print-list input. Each serial gets one row,
 * holding the GS1 element string for the barcode and a display text. The rows use the GTIN padded
 * to 14 digits, the lot read as a number and the date as typed.
 */
#include "TestSupport.h"
#include "frontend/Gs1Strings.h"
#include "frontend/PrintListRules.h"

#include <gtest/gtest.h>

namespace kalvora::frontend {
namespace {

struct PadCase {
    const char* source;
    QString text;
    int length;
    QString expected;
};

TEST(PadLeftZero, PadsInFrontOnlyWhenShort)
{
    // Padding only adds characters in front. Text already at or above the length comes back
    // unchanged, and empty text becomes all padding.
    const PadCase cases[] = {
        {"13-digit GTIN", "8690000000012", 14, "08690000000012"},
        {"14 digits stay", "08690000000012", 14, "08690000000012"},
        {"longer text is not cut", "123456789012345", 14, "123456789012345"},
        {"empty text", "", 3, "000"},
        {"EAN-8", "96385074", 14, "00000096385074"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadLeftZero(c.text, c.length, QLatin1Char('0')), c.expected) << c.source;
    // The pad character is a parameter, not fixed to zero.
    EXPECT_EQ(PadLeftZero(QStringLiteral("7"), 3, QLatin1Char('*')), QStringLiteral("**7"));
}

TEST(PrintRows, OneRowPerSerialWithTheElementStrings)
{
    // The case the print list is built around: GTIN 8690000000012, serials 5 to 7, date 240131, lot 12.
    const PrintListInput input{"8690000000012", "K1", "Vida", "12", "5", "7", "240131", true};
    // Serials 5 to 7 inclusive give three rows.
    const auto rows = BuildPrintRows(input);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].seri, 5);
    EXPECT_EQ(rows[1].seri, 6);
    EXPECT_EQ(rows[2].seri, 7);
    EXPECT_EQ(rows[0].optikBarkodTum, QStringLiteral("(01)08690000000012(21)5(11)240131(10)12"));
    // The display text puts one element on each line, with a space after each bracketed number,
    // and joins the lines with CRLF.
    EXPECT_EQ(rows[0].optikYaziTum, QStringLiteral("(01) 08690000000012\r\n(21) 5\r\n(11) 240131\r\n(10) 12"));
    EXPECT_EQ(rows[2].optikBarkodTum, QStringLiteral("(01)08690000000012(21)7(11)240131(10)12"));
    for (const auto& row : rows) {
        EXPECT_EQ(row.barkod, QStringLiteral("8690000000012"));
        EXPECT_EQ(row.kod, QStringLiteral("K1"));
        EXPECT_EQ(row.aciklama, QStringLiteral("Vida"));
        EXPECT_EQ(row.parti, 12);
        EXPECT_EQ(row.tarih, QStringLiteral("240131"));
    }
}

TEST(PrintRows, StringsUseTheValuesAsStored)
{
    struct Case {
        const char* source;
        PrintListInput input;
        QString barcode;
    };
    // The lot is stored as a number, so "012" comes out as 12 and "-4" keeps its sign. An empty
    // date leaves (11) with nothing after it.
    const Case cases[] = {
        {"14-digit GTIN unchanged",
         {"08690000000012", "", "x", "3", "1", "1", "240131", true},
         "(01)08690000000012(21)1(11)240131(10)3"},
        {"longer GTIN not cut",
         {"1234567890123456", "", "x", "3", "1", "1", "240131", true},
         "(01)1234567890123456(21)1(11)240131(10)3"},
        {"lot with a leading zero is the number",
         {"8690000000012", "", "x", "012", "9", "9", "240131", true},
         "(01)08690000000012(21)9(11)240131(10)12"},
        {"negative lot", {"8690000000012", "", "x", "-4", "9", "9", "", true}, "(01)08690000000012(21)9(11)(10)-4"},
    };
    for (const auto& c : cases) {
        const auto rows = BuildPrintRows(c.input);
        ASSERT_EQ(rows.size(), 1u) << c.source;
        EXPECT_EQ(rows[0].optikBarkodTum, c.barcode) << c.source;
    }
}

} // namespace
} // namespace kalvora::frontend
