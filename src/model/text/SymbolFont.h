#pragma once

#include <QStringList>

namespace kalvora {

// The family a new symbol block names: the system's symbol font. No font of that name needs to be
// installed; it resolves to the symbol fonts below, so its letters always draw as symbols.
inline constexpr QLatin1StringView SymbolFontFamily("Kalvora");

// The families a text block's font tries, in order: the symbol font's stand-ins for
// `SymbolFontFamily`, otherwise the family itself (fontconfig substitutes a missing one).
QStringList fontFamiliesFor(const QString& family);

} // namespace kalvora
