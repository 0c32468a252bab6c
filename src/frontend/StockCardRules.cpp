/*
 * Validates the stock card's texts and reads its price and last serial, with the price read in the
 * caller's locale.
 */
#include "frontend/StockCardRules.h"

#include "frontend/Messages.h"

namespace kalvora::frontend {

namespace {

// A locale with a decimal comma reads "12,5" as 12.5; text it cannot parse, such as an empty
// field, gives no value.
std::optional<double> readNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<qint16> ReadInt16(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // toInt fails on empty or non-numeric text; "40000" parses but lies outside the 16-bit range
    // and is refused.
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}

std::optional<StockCardError> ValidateStockCard(const StockCardInput& input, const QLocale& locale)
{
    if (input.barkod.trimmed().isEmpty())
        return StockCardError{StockField::Barkod, text::BarkodBos};
    if (input.kod.trimmed().isEmpty())
        return StockCardError{StockField::Kod, text::KodBos};
    if (input.aciklama.trimmed().isEmpty())
        return StockCardError{StockField::Aciklama, text::AciklamaBos};
    if (!readNumber(input.fiyat, locale))
        return StockCardError{StockField::Fiyat, text::HataliFiyat};
    // The last serial is a 16-bit column; anything else would break the next serial proposed.
    if (!ReadInt16(input.sonSeri))
        return StockCardError{StockField::SonSeri, text::HataliSonSeri};
    return std::nullopt;
}

double ReadPrice(const QString& text, const QLocale& locale)
{
    // Unreadable text gives 0 here, so validation has to run first if such text is to be refused.
    return readNumber(text, locale).value_or(0.0);
}

} // namespace kalvora::frontend
