// How a text block shows a field value.
#include "script/DateText.h"
#include "script/FormatFieldValue.h"

#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

// The kind decides the pattern use: fmSayi applies a number pattern, fmMetin ignores it and
// FmTarih applies a date pattern. Numbers are rounded to 4 decimals first, so 1.234567 with
// "0.000000" gives 1.234600. Texts are read with the locale's settings: '12,5' is 12.5 in Turkish,
// giving 12,50, but unreadable in English and printed as it is. Date patterns drop the time (18:30
// prints as 00:00). A blank pattern prints the value as text, and null prints nothing.
TEST(FormatFieldValue, FollowsKindAndPattern)
{
    const DateTime july5 = fromCivil(QDate(2026, 7, 5), QTime(18, 30));
    const struct {
        TFormatSekli kind;
        const char* pattern;
        Value value;
        const char* turkish;
        const char* english;
        const char* source;
    } cases[] = {
        {TFormatSekli::fmSayi, "#,##0.00", 1234.5, "1.234,50", "1,234.50", "edge case: Turkish number settings"},
        {TFormatSekli::fmSayi, "#,##0.00", qint64(7), "7,00", "7.00", "a whole number field"},
        {TFormatSekli::fmSayi, "0.0000", 1.234567, "1,2346", "1.2346", "rounded to 4 decimals"},
        {TFormatSekli::fmSayi, "0.000000", 1.234567, "1,234600", "1.234600", "rounded to 4 decimals first"},
        {TFormatSekli::fmSayi, "#,##0.00", QStringLiteral("abc"), "abc", "abc", "unreadable: the plain text"},
        {TFormatSekli::fmSayi, "#,##0.00", QStringLiteral("12,5"), "12,50", "12,5",
         "a text read with the system's settings"},
        {TFormatSekli::fmSayi, "", 1234.5, "1234,5", "1234.5", "blank pattern: the value as text"},
        {TFormatSekli::fmSayi, "  ", std::monostate{}, "", "", "edge case: null prints nothing"},
        {TFormatSekli::fmSayi, "#,##0.00", std::monostate{}, "", "", "null with a pattern"},
        {TFormatSekli::fmMetin, "#,##0.00", 1234.5, "1234,5", "1234.5", "text kind ignores the pattern"},
        {TFormatSekli::FmTarih, "dd MMMM yyyy", july5, "05 Temmuz 2026", "05 July 2026", "a date field"},
        {TFormatSekli::FmTarih, "dd.MM.yyyy hh:nn", july5, "05.07.2026 00:00", "05.07.2026 00:00", "the time is lost"},
        {TFormatSekli::FmTarih, "yyyy", QStringLiteral("05.07.2026"), "2026", "2026",
         "a date text in the short date order"},
        {TFormatSekli::FmTarih, "yyyy", QStringLiteral("kırk"), "kırk", "kırk", "unreadable date"},
        {TFormatSekli::FmTarih, "yyyy", Value(std::in_place_type<bool>, true), "True", "True", "a Boolean"},
    };
    const LocaleFormats tr(turkish()), en(english());
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(FormatFieldValue(c.kind, pattern, c.value, tr), QString::fromUtf8(c.turkish)) << c.source;
        EXPECT_EQ(FormatFieldValue(c.kind, pattern, c.value, en), QString::fromUtf8(c.english)) << c.source;
    }
}

// An int becomes qint64, and a QVariant with a type but no value counts as null. A QDate becomes a
// DateTime at midnight. 2^63 does not fit in qint64, so it becomes a double.
TEST(FormatFieldValue, DatabaseValuesBecomeScriptValues)
{
    EXPECT_EQ(valueFromVariant(QVariant(42)), Value(qint64(42)));
    EXPECT_EQ(valueFromVariant(QVariant(2.5)), Value(2.5));
    EXPECT_EQ(valueFromVariant(QVariant(QStringLiteral("x"))), Value(QStringLiteral("x")));
    EXPECT_EQ(valueFromVariant(QVariant(true)), Value(std::in_place_type<bool>, true));
    EXPECT_EQ(valueFromVariant(QVariant()), Value());
    EXPECT_EQ(valueFromVariant(QVariant(QMetaType(QMetaType::Int))), Value()) << "SQL NULL";
    EXPECT_EQ(valueFromVariant(QVariant(QDate(2026, 7, 5))), Value(fromCivil(QDate(2026, 7, 5), QTime(0, 0))));
    EXPECT_EQ(valueFromVariant(QVariant(quint64(1) << 63)), Value(9223372036854775808.0));
}
