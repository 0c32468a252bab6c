#include "model/text/SymbolFont.h"

namespace kalvora {

QStringList fontFamiliesFor(const QString& family)
{
    if (family.compare(SymbolFontFamily, Qt::CaseInsensitive) != 0)
        return {family};
    // Wine's Wingdings (fonts-wine) first, then the URW symbol font that Ghostscript brings.
    return {family, QStringLiteral("Wingdings"), QStringLiteral("Standard Symbols PS")};
}

} // namespace kalvora
