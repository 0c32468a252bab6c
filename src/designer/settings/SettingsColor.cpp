/*
 * Converts colours between QColor and the settings file's text, trying the name table first and
 * then a number in blue-green-red byte order. parseSettingsColor matches names without regard to
 * case and reads "$" or "0x" text as hexadecimal, anything else as decimal. settingsColorName
 * writes a table name when the RGB matches an entry, else an eight-digit "$" hex number.
 */
#include "designer/settings/SettingsColor.h"

#include <array>

namespace kalvora::app {

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The toolkit's named colours.
constexpr std::array<NamedColor, 22> NamedColors{{
    {"clBlack", 0x000000},      {"clMaroon", 0x800000},  {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},       {"clPurple", 0x800080},  {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0xFF0000},     {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0}, {"clMedGray", 0xA0A0A4},
    {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},
}};

// A number 0x00BBGGRR: blue in the third byte, red in the low one. A set high byte marks a
// system colour, which a file cannot carry.
std::optional<QColor> fromColorNumber(qlonglong number)
{
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    // Example: 0x563412 gives red 0x12, green 0x34, blue 0x56.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

} // namespace

std::optional<QColor> parseSettingsColor(const QString& text)
{
    const QString t = text.trimmed();
    for (const NamedColor& c : NamedColors) {
        if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QColor(c.rgb);
    }
    bool ok = false;
    qlonglong number = 0;
    if (t.startsWith(QLatin1Char('$')))
        number = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = t.mid(2).toLongLong(&ok, 16);
    else
        number = t.toLongLong(&ok, 10);
    return ok ? fromColorNumber(number) : std::nullopt;
}

QString settingsColorName(const QColor& color)
{
    // Alpha is dropped so the comparison with the table sees only the RGB bytes.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    for (const NamedColor& c : NamedColors) {
        if (c.rgb == rgb)
            return QLatin1String(c.name);
    }
    // Example: red 0x12, green 0x34, blue 0x56 becomes 0x563412, written "$00563412", which parses
    // back to the same colour.
    const uint number = uint(color.red()) | uint(color.green()) << 8 | uint(color.blue()) << 16;
    return QStringLiteral("$%1").arg(number, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace kalvora::app
