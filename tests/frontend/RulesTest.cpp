/*
 * Tests the front end's pure rules. These are the serial count shown while the start or end is
 * typed, the stock card checks in their order, prices read in the user's locale, and the
 * print-list checks. For each input the checks give the first failing field and its message.
 */
#include "TestSupport.h"
#include "frontend/Messages.h"
#include "frontend/PrintListRules.h"
#include "frontend/SerialCount.h"
#include "frontend/StockCardRules.h"

#include <gtest/gtest.h>

namespace kalvora::frontend {
namespace {

// The count is end - start + 1. A field that is empty, not a number or beyond 32 bits gives 0.
TEST(SerialCount, WhileTyping)
{
    struct Case {
        const char* source;
        QString start, end;
        QString afterStart, afterEnd;
    };
    // For start 10 and end 8 the two counts differ: 0 after the start is typed, and -1 (8 - 10 +
    // 1) after the end is typed.
    const Case cases[] = {
        {"plain range", "11", "20", "10", "10"},
        {"one serial", "5", "5", "1", "1"},
        {"start 10 end 8: 0 after the start, -1 after the end", "10", "8", "0", "-1"},
        {"start empty", "", "8", "0", "0"},
        {"end not a number", "3", "x", "0", "0"},
        {"beyond 32 bits", "1", "99999999999", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountAfterStartTyped(c.start, c.end), c.afterStart) << c.source;
        EXPECT_EQ(CountAfterEndTyped(c.start, c.end), c.afterEnd) << c.source;
    }
}

TEST(StockCardValidation, FirstFailureInOrder)
{
    // The C locale makes "2.5" a valid price and "1,5x" an invalid one.
    const QLocale c(QLocale::C);
    struct Case {
        const char* source;
        StockCardInput input;
        StockField field;
        QString message;
    };
    // Each case fails on the first check in the order barcode, code, description, price, last
    // serial, even where later fields are also bad. For these fields, blanks count as empty.
    const Case cases[] = {
        {"all empty: barcode first", {"", "", "", "x", "x"}, StockField::Barkod, text::BarkodBos},
        {"blank barcode", {"  ", "K", "A", "0", "0"}, StockField::Barkod, text::BarkodBos},
        {"code next", {"1", " ", "", "x", "0"}, StockField::Kod, text::KodBos},
        {"description next", {"1", "K", "  ", "x", "0"}, StockField::Aciklama, text::AciklamaBos},
        {"price next", {"1", "K", "A", "1,5x", "0"}, StockField::Fiyat, text::HataliFiyat},
        {"last serial not 16-bit", {"1", "K", "A", "2.5", "40000"}, StockField::SonSeri, text::HataliSonSeri},
    };
    for (const auto& cs : cases) {
        const auto failure = ValidateStockCard(cs.input, c);
        ASSERT_TRUE(failure.has_value()) << cs.source;
        EXPECT_EQ(failure->field, cs.field) << cs.source;
        EXPECT_EQ(failure->message, cs.message) << cs.source;
    }
    // A valid card gives an empty optional.
    EXPECT_FALSE(ValidateStockCard({"1", "K", "A", "2.5", "7"}, c));
}

TEST(StockCardValidation, PriceInTheUsersFormat)
{
    // In the Turkish locale the comma is the decimal separator, so "12,75" reads as 12.75.
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    EXPECT_FALSE(ValidateStockCard({"1", "K", "A", "12,75", "0"}, turkish));
    EXPECT_DOUBLE_EQ(ReadPrice(QStringLiteral("12,75"), turkish), 12.75);
    // Text that is not a price reads as 0 instead of failing.
    EXPECT_DOUBLE_EQ(ReadPrice(QStringLiteral("abc"), turkish), 0.0);
}

TEST(PrintListValidation, FirstFailureInOrder)
{
    struct Case {
        const char* source;
        PrintListInput input;
        PrintField field;
        QString message;
    };
    // The description check is not trimmed, so a single space passes it and the blank lot then
    // fails as empty. Serial range errors, including an end past 32767 with the update on, are all
    // reported on the start field with one message.
    const Case cases[] = {
        {"all empty: barcode first", {"", "", "", "", "", "", "", true}, PrintField::Barkod, text::BarkodBos},
        {"description, untrimmed", {"1", "", "", "", "", "", "", true}, PrintField::Aciklama, text::AciklamaBos},
        {"a blank description passes that check",
         {"1", "", " ", " ", "", "", "", true},
         PrintField::Parti,
         text::PartiBos},
        {"serial start", {"1", "", "A", "5", " ", "", "", true}, PrintField::SeriBaslangic, text::SeriBaslangicBos},
        {"serial end", {"1", "", "A", "5", "1", "", "", true}, PrintField::SeriBitis, text::SeriBitisBos},
        {"start not a number", {"1", "", "A", "5", "1a", "3", "", true}, PrintField::SeriBaslangic, text::SeriHatasi},
        {"start 10 end 8", {"1", "", "A", "5", "10", "8", "", true}, PrintField::SeriBaslangic, text::SeriHatasi},
        {"end beyond the 16-bit last serial",
         {"1", "", "A", "5", "1", "40000", "", true},
         PrintField::SeriBaslangic,
         text::SeriHatasi},
        {"lot A1 is no number", {"1", "", "A", "A1", "1", "3", "", true}, PrintField::Parti, text::PartiSayiDegil},
        {"lot beyond 16 bits", {"1", "", "A", "32768", "1", "3", "", true}, PrintField::Parti, text::PartiSayiDegil},
    };
    for (const auto& c : cases) {
        const auto failure = ValidatePrintList(c.input);
        ASSERT_TRUE(failure.has_value()) << c.source;
        EXPECT_EQ(failure->field, c.field) << c.source;
        EXPECT_EQ(failure->message, c.message) << c.source;
    }
}

TEST(PrintListValidation, RangesThatPass)
{
    // -32768 and 32767, the edges of 16 bits, pass as the lot and the serial end.
    EXPECT_FALSE(ValidatePrintList({"1", "", "A", "-32768", "1", "32767", "", true}));
    // Without the serial update the end only has to be a serial of the print list.
    EXPECT_FALSE(ValidatePrintList({"1", "", "A", "5", "40000", "40001", "", false}));
    // A start above the end builds no rows.
    EXPECT_TRUE(BuildPrintRows({"1", "", "A", "5", "3", "2", "", true}).empty());
}

} // namespace
} // namespace kalvora::frontend
