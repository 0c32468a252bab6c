#include "model/text/SymbolFont.h"

namespace kalvora {

QStringList fontFamiliesFor(const QString& family)
{
    if (family.compare(SymbolFontFamily, Qt::CaseInsensitive) != 0)
        return {family};
    // URW's Dingbats (fonts-urw-base35) draws every printable ASCII letter as a symbol ("H" is a
    // black star); Wine's Wingdings has only a few of them.
    return {family, QStringLiteral("D050000L"), QStringLiteral("Wingdings"), QStringLiteral("Standard Symbols PS")};
}

} // namespace kalvora
