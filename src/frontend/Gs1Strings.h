#pragma once

// The GS1 element strings of a print-list row: identifiers 01 (GTIN), 21 (serial), 11 (date)
// and 10 (lot) in the human-written form with parentheses.

#include <QString>

namespace kalvora::frontend {

// The text unchanged when it has at least `length` characters, else padded in front with `fill`.
QString PadLeftZero(const QString& text, int length, QChar fill);

struct LabelData {
    QString barkod; // GTIN as typed
    QString seri;
    QString tarih;
    QString parti;
};

// "(01)" GTIN "(21)" serial "(11)" date "(10)" lot; the GTIN padded to 14 digits with zeros.
QString OptikBarkodTum(const LabelData& row);
// The same four elements, one per line, separated by carriage return and line feed.
QString OptikYaziTum(const LabelData& row);

} // namespace kalvora::frontend
