/*
 * Builds each user-facing message afresh, putting the given parts into a fixed text with
 * QString::arg.
 */
#include "script/ScriptMessages.h"

namespace kalvora::script::messages {

QString invalidOperation()
{
    return QStringLiteral("Geçersiz İşlem.");
}
QString notANumber(const QString& text)
{
    // The offending text is inserted as given, inside quotes.
    return QStringLiteral("'%1' geçerli bir sayı değil.").arg(text);
}
QString notAWholeNumber(const QString& text)
{
    return QStringLiteral("'%1' geçerli bir tam sayı değil.").arg(text);
}
QString notADate(const QString& text)
{
    return QStringLiteral("'%1' geçerli bir tarih değil.").arg(text);
}
QString divisionByZero()
{
    return QStringLiteral("Sıfıra bölme.");
}
QString numericOverflow()
{
    return QStringLiteral("Sayısal taşma.");
}
QString numberTooLarge()
{
    return QStringLiteral("Sayı tam sayı olamayacak kadar büyük.");
}
QString textTooLong()
{
    return QStringLiteral("Metin çok uzun.");
}
QString badFormat(const QString& pattern)
{
    return QStringLiteral("'%1' biçimi geçersiz ya da değerle uyuşmuyor.").arg(pattern);
}

QString syntaxError(int position, const QString& detail)
{
    // The chained arg calls fill %1 with the number first. The detail then takes the lowest marker
    // left, %2.
    return QStringLiteral("Formül hatası (%1. karakter): %2").arg(position).arg(detail);
}
QString expected(const QString& what, const QString& found)
{
    // The two-argument arg fills both markers in one pass, so a percent sequence inside `what` is
    // not replaced again by `found`.
    return QStringLiteral("%1 bekleniyordu, '%2' bulundu.").arg(what, found);
}
QString expectedAtEnd(const QString& what)
{
    return QStringLiteral("%1 bekleniyordu, formül bitti.").arg(what);
}
QString unclosedText()
{
    return QStringLiteral("metin kapanmamış (' eksik).");
}
QString unknownCharacter(const QString& character)
{
    return QStringLiteral("tanınmayan karakter '%1'.").arg(character);
}
QString nestedTooDeep()
{
    return QStringLiteral("formül çok derin iç içe.");
}
QString literalTooLarge()
{
    return QStringLiteral("sayı çok büyük.");
}
// counts arrives as finished text from the caller and is inserted unchanged.
QString wrongArgumentCount(const QString& function, const QString& counts)
{
    return QStringLiteral("%1 işlevi %2 değer alır.").arg(function, counts);
}
// This fragment and endOfFormula are passed as the `what` of expected or expectedAtEnd.
QString aValue()
{
    return QStringLiteral("bir değer");
}
QString endOfFormula()
{
    return QStringLiteral("işleç ya da formülün sonu");
}

} // namespace kalvora::script::messages
