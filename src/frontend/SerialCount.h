#pragma once

// The "Basılacak Adet:" field, recomputed while the serial range is typed.

#include <QString>

#include <optional>

namespace kalvora::frontend {

// A whole number, as the serial fields accept it.
std::optional<int> ReadWholeNumber(const QString& text);

// After a key in "Seri Başlangıç:": end - start + 1, never below 0; "0" when either is not a
// whole number.
QString CountAfterStartTyped(const QString& start, const QString& end);
// After a key in "Seri Bitiş:": end - start + 1, which may be negative; "0" as above.
QString CountAfterEndTyped(const QString& start, const QString& end);

} // namespace kalvora::frontend
