#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace kalvora::dialogs {

// One "(identifier)data" element of a GS1 element string as the check found it.
struct Gs1Element {
    QString identifier;
    QString title; // the identifier's name in our table; empty when unknown
    QString data;
    std::optional<QChar> expectedCheck; // SSCC, GTIN, GLN with all their digits: the right last digit
};

// What the GS1 check says of an element string in the "(AI)data" form.
struct Gs1Check {
    std::vector<Gs1Element> elements; // those read before any error
    QString error;                    // empty when the string is good
    int position = 0;                 // 1-based character of the error, 0 without one
    int length = 0;                   // characters from `position` that the error covers

    bool ok() const { return error.isEmpty(); }
};

// Checks the element string with the GS1 conversion's own rules and messages (syntax, unknown
// identifier, data length, digits), then the check digits of SSCC (00), GTIN (01, 02) and GLN
// (410 to 417).
Gs1Check checkGs1(const QString& text);

// The message of a wrong check digit.
QString gs1CheckDigitMessage(QChar expected);

} // namespace kalvora::dialogs
