/*
 * Holds the fixed entry lists of the style pickers and the conversions between an entry index and
 * a style value, in both directions. Each list is a function-local static, built on first use and
 * shared by every caller. The `*Of` functions turn an index into a value and back, treating
 * out-of-range indices as "no entry". The `apply*` functions write a chosen value into a stroke or
 * fill style, keeping the paired fields in step.
 */
#include "surface/pickers/PickerEntries.h"

#include <cmath>

namespace kalvora::pickers {

const QStringList& widthEntries()
{
    // The texts use the "%4.2f" form, so `widthEntryOfPoints` can find a width by formatting it
    // the same way. `widthLabels` is parallel, index for index.
    static const QStringList entries{QStringLiteral("0.25"), QStringLiteral("0.50"), QStringLiteral("0.75"),
                                     QStringLiteral("1.00"), QStringLiteral("1.25"), QStringLiteral("1.50"),
                                     QStringLiteral("1.75"), QStringLiteral("2.00"), QStringLiteral("2.50"),
                                     QStringLiteral("3.00"), QStringLiteral("4.00"), QStringLiteral("6.00"),
                                     QStringLiteral("10.00")};
    return entries;
}

const QStringList& widthLabels()
{
    static const QStringList labels{QStringLiteral("1/4 pt"),   QStringLiteral("1/2 pt"),   QStringLiteral("3/4 pt"),
                                    QStringLiteral("1 pt"),     QStringLiteral("1 1/4 pt"), QStringLiteral("1 1/2 pt"),
                                    QStringLiteral("1 3/4 pt"), QStringLiteral("2 pt"),     QStringLiteral("2 1/2 pt"),
                                    QStringLiteral("3 pt"),     QStringLiteral("4 pt"),     QStringLiteral("6 pt"),
                                    QStringLiteral("10 pt")};
    return labels;
}

double widthOfEntry(int entry)
{
    // Any index outside the list, including -1 for an empty box, gives width 0.
    return entry < 0 || entry >= widthEntries().size() ? 0 : widthEntries()[entry].toDouble();
}

std::optional<int> widthEntryOfPoints(double points)
{
    // The match is by text: 0.5 formats as "0.50" and finds entry 1, while 0.3 gives "0.30", which
    // is not listed, so the result is empty. Widths that round to a listed text also match (0.749
    // gives "0.75").
    const int entry = int(widthEntries().indexOf(QString::asprintf("%4.2f", points)));
    return entry < 0 ? std::nullopt : std::optional<int>(entry);
}

const QStringList& capEntries()
{
    // The position in this list is the value cast to a cap type by the cap box, so the order must
    // follow that enumeration.
    static const QStringList entries{
        QStringLiteral("Flat"),        QStringLiteral("Round"),      QStringLiteral("Square"),
        QStringLiteral("Triangle"),    QStringLiteral("Arrow"),      QStringLiteral("EndArrow"),
        QStringLiteral("BeginSquare"), QStringLiteral("BeginRound"), QStringLiteral("BeginDiamond"),
        QStringLiteral("1"),           QStringLiteral("2"),          QStringLiteral("3")};
    return entries;
}

const QStringList& patternEntries()
{
    static const QStringList entries{QStringLiteral("Solid"),   QStringLiteral("Dash"),       QStringLiteral("Dot"),
                                     QStringLiteral("DashDot"), QStringLiteral("DashDotDot"), QStringLiteral("Ikili"),
                                     QStringLiteral("Uclu")};
    return entries;
}

const QStringList& alphaEntries()
{
    // Counts down from 100 in steps of 10, giving eleven entries; entry 0 is "100" and entry 10 is
    // "0".
    static const QStringList entries = [] {
        QStringList list;
        for (int percent = 100; percent >= 0; percent -= 10)
            list << QString::number(percent);
        return list;
    }();
    return entries;
}

std::uint8_t alphaOfEntry(int entry)
{
    // Out-of-range indices mean fully opaque.
    if (entry < 0 || entry >= alphaEntries().size())
        return 255;
    // percent / 100 x 255, halves to even: 50 % gives 127.5 -> 128, 70 % 178.5 -> 178
    return std::uint8_t(std::nearbyint(alphaEntries()[entry].toInt() * 255 / 100.0));
}

std::optional<int> alphaEntryOf(std::uint8_t alpha)
{
    // Searches with `alphaOfEntry` itself, so it inverts exactly the bytes the entries produce; a
    // byte between steps, such as 200, finds no entry.
    for (int entry = 0; entry < alphaEntries().size(); ++entry) {
        if (alphaOfEntry(entry) == alpha)
            return entry;
    }
    return std::nullopt;
}

FillChoice fillChoiceOf(int entry)
{
    // Indexed by the entry's position after the pattern entries; `std::min` makes any entry past
    // the four gradients fall on 135.
    static constexpr double gradientAngles[4] = {0, 90, 45, 135};
    // -1, meaning no selection, also maps to None.
    if (entry <= 0)
        return {FillStyleType::FillNone, FillPatternType::Horizontal, 0};
    if (entry == 1)
        return {FillStyleType::FillSolid, FillPatternType::Horizontal, 0};
    // Entry 2 is pattern 0, entry 3 is pattern 1, and so on through the `FillPatternCount`
    // patterns.
    if (entry < 2 + FillPatternCount)
        return {FillStyleType::FillPattern, FillPatternType(entry - 2), 0};
    return {FillStyleType::FillLinearGradient, FillPatternType::Horizontal,
            gradientAngles[std::min(entry - 2 - FillPatternCount, 3)]};
}

int fillEntryOf(const FillStyle& fill, int current)
{
    // Inverts `fillChoiceOf`, except that every linear gradient maps to the first gradient entry
    // (0) whatever its angle.
    switch (fill.Style) {
    case FillStyleType::FillNone: return 0;
    case FillStyleType::FillSolid: return 1;
    case FillStyleType::FillPattern: return 2 + int(fill.Pattern);
    case FillStyleType::FillLinearGradient: return 2 + FillPatternCount;
    default: return current;
    }
}

void applyWidth(StrokeStyle& stroke, int entry, UnitType unit)
{
    // The entries are in points; the stored width is in the document's unit.
    stroke.Width = ConvertLength(UnitType::Pt, unit, widthOfEntry(entry));
}

void applyStrokeAlpha(StrokeStyle& stroke, std::uint8_t alpha)
{
    // Both the alpha field and the colour's own alpha byte are set, so they cannot disagree.
    stroke.Alpha = alpha;
    stroke.Color = withAlpha(stroke.Color, alpha);
}

void applyFillAlpha(FillStyle& fill, std::uint8_t alpha)
{
    fill.Alpha = alpha;
    fill.Color = withAlpha(fill.Color, alpha);
}

void applyFillChoice(FillStyle& fill, const FillChoice& choice)
{
    // All three fields are written, so choices that ignore the pattern or angle still reset them
    // to Horizontal and 0.
    fill.Style = choice.style;
    fill.Pattern = choice.pattern;
    fill.GradientAngle = choice.gradientAngle;
}

} // namespace kalvora::pickers
