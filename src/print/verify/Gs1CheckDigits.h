#pragma once

#include <QString>

#include <optional>

namespace kalvora::print {

// An element of a GS1 element string whose check digit is wrong.
struct Gs1CheckDigitError {
    QString identifier; // "01"
    QChar found;
    QChar expected;
};

// Walks a GS1 element string (identifiers and data, GS after each variable-length element) and
// checks the modulo-10 check digit of the elements that end in one: SSCC (00), GTIN (01, 02) and
// the GLNs (410 to 417). An element string that does not parse is left to the encoder.
std::optional<Gs1CheckDigitError> findGs1CheckDigitError(const QString& elements);

} // namespace kalvora::print
