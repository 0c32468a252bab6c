// Every built-in function, with the results their descriptions fix.
#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

namespace {

// An expression, the text it must print, and a label for failure messages; an error result prints
// as "error: " followed by the message.
struct Case {
    const char* expression;
    const char* expected;
    const char* source;
};

// Runs each expression through run() in the given context and compares the printed text. EXPECT_EQ
// lets the remaining cases run after a mismatch.
void check(std::initializer_list<Case> cases, const ScriptContext& context)
{
    for (const Case& c : cases) {
        EXPECT_EQ(run(QString::fromUtf8(c.expression), context), QString::fromUtf8(c.expected))
            << c.expression << "  [" << c.source << "]";
    }
}

} // namespace

TEST(Builtins, Conversions)
{
    // English context, so results use the decimal point. 1/3 prints with 15 significant digits.
    // TAMSAYIDANYAZIYA rounds halves to even (2.5 gives 2, 3.5 gives 4) and fails once the value
    // no longer fits in 64 bits, as 1E30 does.
    check(
        {
            {"SAYIDANYAZIYA(12.50)", "12.5", "shortest general form"},
            {"SAYIDANYAZIYA(1/3)", "0.333333333333333", "15 significant digits"},
            {"SAYIDANYAZIYA(1E20)", "1E20", "very large values in scientific form"},
            {"SAYIDANYAZIYA('abc')", "error: 'abc' geçerli bir sayı değil.", "conversion failure"},
            {"TAMSAYIDANYAZIYA(2.5)", "2", "halves to even"},
            {"TAMSAYIDANYAZIYA(3.5)", "4", "halves to even"},
            {"TAMSAYIDANYAZIYA(-2.7)", "-3", "nearest"},
            {"TAMSAYIDANYAZIYA(1E30)", "error: Sayı tam sayı olamayacak kadar büyük.", "past 64 bits"},
            {"YAZIDANSAYIYA('12.5') * 2", "25", "text read as a real number"},
            {"YAZIDANSAYIYA(' 7 ')", "7", "blanks around the number"},
            {"YAZIDANSAYIYA('1,5')", "error: '1,5' geçerli bir sayı değil.", "English settings take no decimal comma"},
            {"YAZIDANTAMSAYIYA('42') + 1", "43", "builder's YAZIDANTAMSAYIYA: whole number"},
            {"YAZIDANTAMSAYIYA('4.2')", "error: '4.2' geçerli bir tam sayı değil.", "not a whole number"},
            {"sayidanyaziya(5)", "5", "built-in names without regard to case"},
        },
        contextFor(english()));
    // The same conversions under Turkish settings. '1,5' is read as 1.5, so times 2 gives 3, and
    // the name kırp with a dotless ı still finds the built-in.
    check(
        {
            {"YAZIDANSAYIYA('1,5') * 2", "3", "Turkish decimal comma"},
            {"SAYIDANYAZIYA(2.25)", "2,25", "Turkish decimal comma in results"},
            {"kırp(' a ')", "a", "a Turkish dotless ı in a built-in name"},
        },
        contextFor(turkish()));
}

// KOPYALA counts from 1: start 3, count 2 on ABCDEFG gives CD. A start of 0 is moved to the first
// character, and a count past the end stops at the end. SAGDANKOPYALA keeps the last n characters
// and ignores its third argument. Even in this English context the case functions map i to İ and ı
// to I. SOLUNADOLDUR puts the whole fill in front (width - length) times, so fill 'ab' on '7' with
// width 3 gives abab7, which is longer than the width. DEGERGIR with no prompt callback returns
// its default.
TEST(Builtins, Text)
{
    check(
        {
            {"KOPYALA('ABCDEFG', 3, 2)", "CD", "position 1 is the first character"},
            {"KOPYALA('ABCDEFG', 0, 2)", "AB", "a start before the text counts from the first"},
            {"KOPYALA('ABCDEFG', 6, 10)", "FG", "a count past the end"},
            {"KOPYALA('ABCDEFG', 9, 1)", "", "a start past the end"},
            {"KOPYALA('ABC', 1, -1)", "", "a negative count"},
            {"SAGDANKOPYALA('ABCDEFG', 3, 9)", "EFG", "edge case: m is not used"},
            {"SAGDANKOPYALA('ABC', 5, 0)", "ABC", "more than the text"},
            {"SOLDAN('ABCDEFG', 2)", "AB", ""},
            {"SOLDAN('AB', 5)", "AB", ""},
            {"SAGDAN('ABCDEFG', 2)", "FG", ""},
            {"SAGDAN('ABCDEFG', 0)", "", ""},
            {"'[' & KIRP('  a b \t') & ']'", "[a b]", "blanks and control characters"},
            {"'[' & SOLDANKIRP('  a  ') & ']'", "[a  ]", ""},
            {"'[' & SAGDANKIRP('  a  ') & ']'", "[  a]", ""},
            {"BUYUKHARF('istanbul')", "İSTANBUL", "edge case"},
            {"BUYUKHARF('ığdır çiçek')", "IĞDIR ÇİÇEK", "ı becomes I, i becomes İ"},
            {"KUCUKHARF('IŞIK')", "ışık", "edge case"},
            {"KUCUKHARF('İZMİR ÖĞÜ')", "izmir öğü", "İ becomes i"},
            {"SOLUNADOLDUR('7', '0', 5)", "00007", "padding in front"},
            {"SOLUNADOLDUR('123456', '0', 5)", "123456", "long enough already"},
            {"SOLUNADOLDUR('7', 'ab', 3)", "abab7", "the fill is put in front (k - length) times"},
            {"SOLUNADOLDUR(7, '0', 3)", "007", "a number is taken as its text"},
            {"SAGINADOLDUR('7', '*', 3)", "7**", "padding behind"},
            {"SOLUNADOLDUR('7', '', 3)", "7", "an empty fill"},
            {"SOLUNADOLDUR('x', '0', 2000000000)", "error: Metin çok uzun.", "bounded text length"},
            {"DEGERGIR('Başlık', 'Değer:', 'varsayılan')", "varsayılan", "headless: the default"},
        },
        contextFor(english()));
}

// The prompt callback must run on every evaluation, even through the same ScriptCache, so DEGERGIR
// results are never reused from the cache.
TEST(Builtins, DegergirAsksEveryTime)
{
    ScriptContext context = contextFor(english());
    int asked = 0;
    // Joining the three arguments with '|' shows that caption, prompt and default text reach the
    // callback in that order.
    context.prompt = [&](const QString& caption, const QString& prompt, const QString& defaultText) {
        ++asked;
        return caption + u'|' + prompt + u'|' + defaultText;
    };
    ScriptCache cache;
    EXPECT_EQ(EvaluateScript(cache, context, QStringLiteral("DEGERGIR('C', 'P', 'D')")).text, "C|P|D");
    EXPECT_EQ(EvaluateScript(cache, context, QStringLiteral("DEGERGIR('C', 'P', 'D')")).text, "C|P|D");
    EXPECT_EQ(asked, 2);
}

// TOPLA and ORTALAMA skip nulls in both the sum and the count, so ORTALAMA(NULL, 4) is 4 / 1. FRAC
// and INT cut towards zero: -12.75 splits into -12 and -0.75. YUVARLA rounds halves to even, so
// -2.5 gives -2. EGER evaluates only the branch it picks, so 1 / 0 in the other branch raises
// nothing. A number condition is true when it is not 0, while a text condition is an error. ISNULL
// counts empty text as null, but not a blank.
TEST(Builtins, NumbersAndAggregates)
{
    check(
        {
            {"TOPLA(1, 2, 3)", "6", "edge case"},
            {"ORTALAMA(1, 2, 3)", "2", "edge case"},
            {"ORTALAMA(1, 2)", "1.5", ""},
            {"TOPLA(1, '2', 0.5)", "3.5", "number texts count"},
            {"TOPLA(1, NULL, 2)", "3", "null values are left out"},
            {"ORTALAMA(NULL, 4)", "4", "null values are not counted"},
            {"TOPLA(1, 'x')", "error: 'x' geçerli bir sayı değil.", ""},
            {"ENBUYUK(-5, -2, -9)", "-2", "true largest, also when all are negative"},
            {"ENKUCUK(5, 2, 9)", "2", "true smallest, also when all are positive"},
            {"ENBUYUK(3)", "3", "one argument"},
            {"FRAC(12.75)", "0.75", ""},
            {"FRAC(-12.75)", "-0.75", "towards zero"},
            {"INT(-12.75)", "-12", "towards zero"},
            {"POZITIF(-4.5)", "4.5", ""},
            {"POZITIF(-4)", "4", ""},
            {"YUVARLA(2.5)", "2", "halves to even"},
            {"YUVARLA(3.5)", "4", ""},
            {"YUVARLA(-2.5)", "-2", ""},
            {"DIV(17, 5)", "3", ""},
            {"MOD(17, 5)", "2", ""},
            {"ISNULL(NULL)", "True", ""},
            {"ISNULL('')", "True", "empty text"},
            {"ISNULL(' ')", "False", "a blank is a value"},
            {"ISNULL(0)", "False", ""},
            {"EGER(1 < 2, 'yes', 'no')", "yes", ""},
            {"EGER(False, 'yes', 'no')", "no", ""},
            {"EGER(True, 'ok', 1 / 0)", "ok", "only the chosen branch is evaluated"},
            {"EGER(False, 1 / 0, 'ok')", "ok", ""},
            {"EGER(0, 'a', 'b')", "b", "a number as condition"},
            {"EGER('x', 'a', 'b')", "error: Geçersiz İşlem.", "a text as condition"},
            {"RASTGELE(0)", "0", "no range"},
        },
        contextFor(english()));
}

// A random source that returns bound + 5 (15 for bound 10) still yields 9, so results outside 0 to
// bound - 1 are brought back to the top of that range.
TEST(Builtins, RastgeleStaysInRange)
{
    ScriptContext context = contextFor(english());
    context.random = [](qint64 bound) { return bound + 5; }; // a misbehaving source
    EXPECT_EQ(run(QStringLiteral("RASTGELE(10)"), context), "9");
    // Clearing the callback makes RASTGELE use its built-in source, whose 50 draws for bound 3
    // must all fall in 0 to 2.
    context.random = {};
    for (int i = 0; i < 50; ++i) {
        const int r = run(QStringLiteral("RASTGELE(3)"), context).toInt();
        EXPECT_TRUE(r >= 0 && r <= 2) << r;
    }
}

// The fixed money patterns round halves away from zero (0.005 gives € 0.01), unlike YUVARLA.
// SAYIFORMATLA accepts the pattern as either of its first two arguments and adds the other as
// text. FORMAT takes printf-like specifiers: %f defaults to two decimals, %n adds thousands
// separators and %x prints upper-case hex. A real for %d, too few values, an unknown letter or a
// lone % all give the same format error. ARTEK replaces each digit d with the (d+1)th letter of
// ABCDEFGHIJ, so 1250 gives BCFA, and it keeps the decimal point.
TEST(Builtins, MoneyAndNumberTexts)
{
    check(
        {
            {"TLYAZ(1234567.5)", "1,234,567.50 TL", "fixed pattern #,###,##0.00 TL"},
            {"YENITLYAZ(5)", "5.00 YTL", ""},
            {"USDYAZ(-1234.5)", "-$ 1,234.50", "minus in front of the whole amount"},
            {"EUROYAZ(0.005)", "€ 0.01", "halves away from zero"},
            {"TAMYAZ(1234567.89)", "1234567", "no separators"},
            {"TAMYAZ(-7.9)", "-7", "towards zero"},
            {"KURUSYAZ(12.5)", "0.50", "fractional part with #,##0.00"},
            {"SAYIFORMATLA(' $', '###,###,###,###,###0.00', 1234.5)", " $1,234.50", "builder pattern"},
            {"SAYIFORMATLA('###,###,###,###,###0.00', ' YTL', 1234.5)", "1,234.50 YTL", "builder pattern"},
            {"SAYIFORMATLA(#0, TL, 1234.5)", "1,235TL", "builder pattern of unresolved names"},
            {"SAYIFORMATLA(#0, ' TL', 12)", "12 TL", "builder pattern"},
            {"FORMAT('%d adet', 42)", "42 adet", ""},
            {"FORMAT('[%5d]', 42)", "[   42]", "width"},
            {"FORMAT('[%-5s]', 'ab')", "[ab   ]", "left aligned"},
            {"FORMAT('%.3d', 7)", "007", "least digits"},
            {"FORMAT('%.2f', 3.14159)", "3.14", ""},
            {"FORMAT('%f', 2)", "2.00", "two decimals by default"},
            {"FORMAT('%n', 1234567.891)", "1,234,567.89", "thousands"},
            {"FORMAT('%x', 255)", "FF", ""},
            {"FORMAT('%s!', 'hi')", "hi!", ""},
            {"FORMAT('%.2s', 'hello')", "he", ""},
            {"FORMAT('%e', 1234.5)", "1.23450000000000E+003", ""},
            {"FORMAT('%g', 0.5)", "0.5", ""},
            {"FORMAT('100%%', 1)", "100%", ""},
            {"FORMAT('%d', 1.5)", "error: '%d' biçimi geçersiz ya da değerle uyuşmuyor.", "a real for %d"},
            {"FORMAT('%d %d', 1)", "error: '%d %d' biçimi geçersiz ya da değerle uyuşmuyor.", "one value only"},
            {"FORMAT('%q', 1)", "error: '%q' biçimi geçersiz ya da değerle uyuşmuyor.", "unknown type"},
            {"FORMAT('%', 1)", "error: '%' biçimi geçersiz ya da değerle uyuşmuyor.", "unfinished"},
            {"ARTEK(1250)", "BCFA", "substitution table ABCDEFGHIJ"},
            {"ARTEK(9.5)", "J.F", "separator kept"},
        },
        contextFor(english()));
    // Under Turkish settings the same patterns swap the separators: 1234567.5 becomes 1.234.567,50
    // TL.
    check(
        {
            {"TLYAZ(1234567.5)", "1.234.567,50 TL", "Turkish separators"},
            {"KURUSYAZ(12.5)", "0,50", "edge case: 0.50 written with the system's separators"},
            {"FORMAT('%.2f', 3.14159)", "3,14", ""},
        },
        contextFor(turkish()));
}

// The test context fixes the clock at 13 March 2026 14:05:09.007, as the expected texts show. SAAT
// with no argument prints the time, but SAAT with a date returns its hour. Date texts are read in
// the locale's short date order, here day, month, year. 1E9 as a date lies past the year 9999 and
// fails.
TEST(Builtins, DatesAndTimes)
{
    check(
        {
            {"TARIH", "13.03.2026", "today with the short date"},
            {"SAAT", "14:05:09", "the current time alone"},
            {"TARIHSAAT", "13.03.2026 14:05:09", ""},
            {"TARIHF('dd mmmm yyyy, dddd')", "13 Mart 2026, Cuma", "Turkish names"},
            {"TARIHF('hh:nn:ss.zzz')", "14:05:09.007", ""},
            {"YIL(TARIH)", "2026", ""},
            {"AY(TARIH)", "3", ""},
            {"GUN(TARIH)", "13", ""},
            {"DAKIKA(TARIHSAAT)", "5", ""},
            {"SANIYE(TARIHSAAT)", "9", ""},
            {"SAAT(TARIHSAAT)", "14", "SAAT with a date: its hour"},
            {"YIL('01.02.2024')", "2024", "a date text in the short date order"},
            {"AY('1.2.2024 10:30')", "2", "day, month, year"},
            {"DAKIKA('1.2.2024 10:30')", "30", ""},
            {"YIL('yarın')", "error: 'yarın' geçerli bir tarih değil.", ""},
            {"YIL(1E9)", "error: '1000000000' geçerli bir tarih değil.", "past the year 9999"},
        },
        contextFor(turkish()));
    // The English short date is month/day/two-digit year, so '2/1/2024' is read with month 2.
    check(
        {
            {"TARIH", "3/13/26", "English short date"},
            {"AY('2/1/2024')", "2", "month, day, year"},
            {"TARIHF('mmm d, yyyy')", "Mar 13, 2026", ""},
        },
        contextFor(english()));
}

// For 'S +0125 -050' the signed numbers are p = 125 and q = -50, and the transposed pair is (p +
// q, -q) = (+75, +50). Here form 2 gives that pair and form 1 gives the original. For 'S +0100
// +050' the forms swap roles, so the sign cases decide which form shows which pair. Output keeps a
// sign with four and three digits. Any form other than 1 or 2 gives empty text, and parsing starts
// at the third character, so '+1 -2' fails.
TEST(Builtins, Transpoze)
{
    check(
        {
            {"TRANSPOZE('S +0125 -050', 1)", "+0125 -050", "p + q and -q both positive: results change places"},
            {"TRANSPOZE('S +0125 -050', 2)", "+0075 +050", "transposed pair (p + q, -q)"},
            {"TRANSPOZE('S -0100 -050', 1)", "-0100 -050", "both negative: results change places"},
            {"TRANSPOZE('S -0100 -050', 2)", "-0150 +050", ""},
            {"TRANSPOZE('S +0100 +050', 1)", "+0150 -050", "form 1: the transposed pair"},
            {"TRANSPOZE('S +0100 +050', 2)", "+0100 +050", "form 2: the given pair"},
            {"TRANSPOZE('S -0100 +050', 1)", "-0050 -050", "p + q and -q both negative: no change of places"},
            {"TRANSPOZE('S +0000 -050', 1)", "+0000 -050", "p = 0: results change places"},
            {"TRANSPOZE('S +0000 -050', 2)", "-0050 +050", ""},
            {"TRANSPOZE('S -0025 +075', 1)", "+0050 -075", "p + q positive, -q negative"},
            {"TRANSPOZE('+1 -2', 1)", "error: '+1 -2' geçerli bir tam sayı değil.",
             "signs before the third character do not count"},
            {"TRANSPOZE('S +0125 -050', 3)", "", "any other form"},
            {"TRANSPOZE('S 0125 050', 1)", "error: 'S 0125 050' geçerli bir tam sayı değil.", "no signs"},
        },
        contextFor(english()));
}
