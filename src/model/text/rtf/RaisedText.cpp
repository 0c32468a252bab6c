/*
 * Turns the half-point raise kept on a character format into a baseline offset, given as a
 * percentage of the font height.
 */
#include "model/text/rtf/RaisedText.h"

#include <QTextCharFormat>

namespace kalvora {

void applyRaise(QTextCharFormat& format, double fontHeight, double unitsPerHalfPoint)
{
    const int halfPoints = format.intProperty(RaisedHalfPoints);
    if (halfPoints == 0 || !(fontHeight > 0))
        return;
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    // For example, 6 half-points at 10 twips each on a 300-twip font give 100*6*10/300 = 20.
    format.setBaselineOffset(100.0 * halfPoints * unitsPerHalfPoint / fontHeight);
}

} // namespace kalvora
