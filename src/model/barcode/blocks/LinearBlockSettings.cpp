/*
 * Converts block settings into the inputs of the linear encoders: the symbology, chosen with an
 * EAN-8 and EAN-13 length swap; the drawing unit; and a bit mask of font styles taken from a
 * caption TextBlock.
 */
#include "model/barcode/blocks/LinearBlockSettings.h"

#include "model/document/TextBlock.h"

namespace kalvora {

using encoders::BirimTipi;
using encoders::LinearSymbology;

LinearSymbology linearSymbologyFor(TBarkodtipi type, const QString& value)
{
    // value.size() counts UTF-16 code units, so the swap happens only for exactly 8 or 13 of them.
    if (type == TBarkodtipi::tEAN13 && value.size() == 8)
        return LinearSymbology::EAN8;
    if (type == TBarkodtipi::tEAN8 && value.size() == 13)
        return LinearSymbology::EAN13;
    // Every other type is cast directly, which relies on TBarkodtipi and LinearSymbology sharing
    // numeric values.
    return static_cast<LinearSymbology>(type);
}

BirimTipi drawingUnitOf(UnitType unit)
{
    switch (unit) {
    case UnitType::Inch: return BirimTipi::Inch;
    case UnitType::Pt: return BirimTipi::Point;
    case UnitType::Pixel: return BirimTipi::Pixel;
    // Every unit not listed, centimetres included, falls back to millimetres.
    default: return BirimTipi::Millimeter;
    }
}

std::int32_t linearFontStyle(const TextBlock& caption)
{
    std::int32_t style = 0;
    if (caption.hasFontStyle(TextFontStyleBold))
        style |= 1;
    if (caption.hasFontStyle(TextFontStyleItalic))
        style |= 2;
    // BoldItalic sets both the bold and italic bits at once, so it gives the same mask as Bold
    // plus Italic.
    if (caption.hasFontStyle(TextFontStyleBoldItalic))
        style |= 3;
    if (caption.hasFontStyle(TextFontStyleUnderline))
        style |= 4;
    if (caption.hasFontStyle(TextFontStyleStrikeout))
        style |= 8;
    return style;
}

} // namespace kalvora
