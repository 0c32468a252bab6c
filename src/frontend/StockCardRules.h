#pragma once

// What the stock card checks before it writes an item.

#include <QLocale>
#include <QString>

#include <optional>

namespace kalvora::frontend {

struct StockCardInput {
    QString barkod;
    QString kod;
    QString aciklama;
    QString fiyat;
    QString sonSeri;
};

enum class StockField { Barkod, Kod, Aciklama, Fiyat, SonSeri };

struct StockCardError {
    StockField field;
    QString message;
};

// The first failing check, in the order barcode, code, description, price, last serial.
std::optional<StockCardError> ValidateStockCard(const StockCardInput& input, const QLocale& locale);

// The price as a number in the locale's format; 0 when it cannot be read.
double ReadPrice(const QString& text, const QLocale& locale);

// A whole number that a 16-bit column can hold.
std::optional<qint16> ReadInt16(const QString& text);

} // namespace kalvora::frontend
