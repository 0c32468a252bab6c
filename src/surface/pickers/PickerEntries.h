#pragma once

// The entries of the style pickers and the rules that turn an entry into a block's style value
// and back. Plain functions, so dialogs and tests use them without a window.

#include "model/document/FillStyle.h"
#include "model/document/StrokeStyle.h"
#include "model/document/UnitType.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace kalvora::pickers {

// Stroke widths in points: the entry texts ("0.25" .. "10.00") and their labels ("1/4 pt" ..).
const QStringList& widthEntries();
const QStringList& widthLabels();
double widthOfEntry(int entry);
// The entry that shows a width given in points, formatted "%4.2f"; none when no text matches.
std::optional<int> widthEntryOfPoints(double points);

const QStringList& capEntries();
const QStringList& patternEntries();

// Opacity entries "100", "90" .. "0" per cent, and the byte each stands for (rounded half to even).
const QStringList& alphaEntries();
std::uint8_t alphaOfEntry(int entry); // 255 for no entry (-1)
std::optional<int> alphaEntryOf(std::uint8_t alpha);

// The fill style box: None, Solid, the 53 hatch patterns and four linear gradients.
constexpr int FillEntryCount = 2 + FillPatternCount + 4;
struct FillChoice {
    FillStyleType style;
    FillPatternType pattern;
    double gradientAngle;
};
FillChoice fillChoiceOf(int entry);
// The entry that shows a fill; `current` stays for fills no entry stands for (path gradient,
// texture).
int fillEntryOf(const FillStyle& fill, int current);

// Writing a choice into a block's styles.
void applyWidth(StrokeStyle& stroke, int entry, UnitType unit);
void applyStrokeAlpha(StrokeStyle& stroke, std::uint8_t alpha);
void applyFillAlpha(FillStyle& fill, std::uint8_t alpha);
void applyFillChoice(FillStyle& fill, const FillChoice& choice);

} // namespace kalvora::pickers
