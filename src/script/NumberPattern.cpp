/*
 * Formats a double by a pattern of '0' and '#' digit places, '.', ',', an E+ or E- exponent,
 * quoted literals, and up to three ';' sections for positive, negative and zero values.
 * formatNumber picks the section, and scan turns it into a Layout of items and place counts.
 * fixedDigits or scientificDigits then round the magnitude through DecimalDigits into whole and
 * fraction strings. Renderer walks the items once, adding the locale's digits and separators.
 */
#include "script/NumberPattern.h"

#include "script/DecimalDigits.h"
#include "script/NumberText.h"

#include <cmath>
#include <string>
#include <vector>

namespace kalvora::script {

namespace {

enum class ItemKind { Literal, WholeDigit, Point, FractionDigit, Exponent };

struct Item {
    ItemKind kind;
    QString text; // Literal: the text; Exponent: "E" as written
};

struct Layout {
    std::vector<Item> items;
    // wholeShown is the minimum count of whole digits, and fractionShown is the number of fraction
    // places up to the last '0'. Zero digits beyond these are dropped.
    int wholePlaces = 0, wholeShown = 0;       // places before the point; of them always shown
    int fractionPlaces = 0, fractionShown = 0; // places after the point; of them always shown
    bool thousands = false;
    bool scientific = false, exponentSignAlways = false;
    int exponentDigits = 0;
};

// A ';' inside quotes does not split. After two splits, the rest, any further ';' included, is the
// third section: "0;(0);'-'" gives three sections.
std::vector<QStringView> sections(QStringView pattern)
{
    std::vector<QStringView> result;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';' && result.size() < 2) {
            result.push_back(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    result.push_back(pattern.mid(start));
    return result;
}

void addLiteral(Layout& layout, QStringView text)
{
    if (!layout.items.empty() && layout.items.back().kind == ItemKind::Literal)
        layout.items.back().text += text;
    else
        layout.items.push_back({ItemKind::Literal, text.toString()});
}

// Scans "E+00" at i; returns the characters used, 0 when there is no exponent here.
qsizetype scanExponent(Layout& layout, QStringView s, qsizetype i)
{
    // Only the first exponent counts, and it needs a sign; otherwise the E stays a literal. "E+00"
    // gives two exponent digits, and at most four are counted.
    if (layout.scientific || i + 1 >= s.size() || (s[i + 1] != u'+' && s[i + 1] != u'-'))
        return 0;
    layout.scientific = true;
    layout.exponentSignAlways = s[i + 1] == u'+';
    qsizetype k = i + 2;
    while (k < s.size() && s[k] == u'0' && layout.exponentDigits < 4) {
        ++layout.exponentDigits;
        ++k;
    }
    layout.items.push_back({ItemKind::Exponent, QString(s[i])});
    return k - i;
}

void addDigit(Layout& layout, QChar c, bool afterPoint)
{
    if (afterPoint) {
        ++layout.fractionPlaces;
        if (c == u'0')
            layout.fractionShown = layout.fractionPlaces;
        layout.items.push_back({ItemKind::FractionDigit, {}});
    } else {
        // Places before the first '0' add nothing, while that '0' and every place after it, '#'
        // included, count: "#,##0" shows 1 digit and "00#" shows 3.
        if (c == u'0' && layout.wholeShown == 0)
            layout.wholeShown = -1; // first 0: every place from here on is shown
        if (layout.wholeShown < 0 || layout.wholeShown > 0)
            layout.wholeShown = layout.wholeShown < 0 ? 1 : layout.wholeShown + 1;
        ++layout.wholePlaces;
        layout.items.push_back({ItemKind::WholeDigit, {}});
    }
}

Layout scan(QStringView s)
{
    Layout layout;
    bool afterPoint = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = s.indexOf(c, i + 1);
            // A quoted literal runs to the matching quote or, if it is unclosed, to the end of the
            // section.
            addLiteral(layout, s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1));
            i = end < 0 ? s.size() : end;
        } else if (c == u'0' || c == u'#') {
            if (!layout.scientific || layout.items.back().kind != ItemKind::Exponent)
                addDigit(layout, c, afterPoint);
        } else if (c == u'.') {
            if (!afterPoint && !layout.scientific)
                layout.items.push_back({ItemKind::Point, {}});
            afterPoint = true;
        } else if (c == u',') {
            // A ',' anywhere turns on grouping, always in threes, wherever the ',' stands.
            layout.thousands = true;
        } else if (const qsizetype used = (c == u'E' || c == u'e') ? scanExponent(layout, s, i) : 0) {
            i += used - 1;
        } else {
            addLiteral(layout, s.mid(i, 1));
        }
    }
    return layout;
}

QChar digitChar(char ascii, const LocaleFormats& formats)
{
    return QChar(char16_t(formats.zeroDigit.unicode() + (ascii - '0')));
}

struct Digits {
    std::string whole, fraction;
    int exponent = 0;
};

Digits fixedDigits(double magnitude, const Layout& layout)
{
    const DecimalDigits d = decimalDigitsOf(magnitude);
    // Keeping pointPosition + fractionPlaces significant digits rounds at the last fraction place:
    // 3.14159 is "314159" at 1, so two places keep 3 digits and give 3.14.
    const DecimalDigits r = roundedDigits(d, d.pointPosition + layout.fractionPlaces);
    Digits out{wholeDigits(r), fractionDigits(r, layout.fractionPlaces)};
    return out;
}

Digits scientificDigits(double magnitude, const Layout& layout)
{
    const int wholePlaces = std::max(layout.wholePlaces, 1);
    // Example: 12345 with "0.00E+00" keeps 3 digits, "123" at 5; moving the point to 1 gives 1.23
    // with exponent 4.
    const DecimalDigits r = roundedDigits(decimalDigitsOf(magnitude), wholePlaces + layout.fractionPlaces);
    if (r.digits.empty())
        return {{}, std::string(size_t(layout.fractionPlaces), '0'), 0};
    DecimalDigits shifted = r;
    shifted.pointPosition = wholePlaces;
    return {wholeDigits(shifted), fractionDigits(shifted, layout.fractionPlaces), r.pointPosition - wholePlaces};
}

class Renderer {
public:
    Renderer(const Layout& layout, Digits digits, const LocaleFormats& formats)
        : layout_(layout), formats_(formats), digits_(std::move(digits))
    {
        // Trailing zeros past fractionShown and leading whole zeros are dropped, then the whole
        // part is padded back to wholeShown: 0.5 with "#.##" has whole "" and prints ".5".
        while (int(digits_.fraction.size()) > layout.fractionShown && digits_.fraction.back() == '0')
            digits_.fraction.pop_back();
        const auto first = digits_.whole.find_first_not_of('0');
        digits_.whole.erase(0, first == std::string::npos ? digits_.whole.size() : first);
        if (int(digits_.whole.size()) < layout.wholeShown)
            digits_.whole.insert(0, size_t(layout.wholeShown) - digits_.whole.size(), '0');
    }

    bool allZero() const
    {
        return digits_.whole.find_first_not_of('0') == std::string::npos
               && digits_.fraction.find_first_not_of('0') == std::string::npos;
    }

    QString run()
    {
        int wholeIndex = 0, fractionIndex = 0;
        for (const Item& item : layout_.items) {
            switch (item.kind) {
            case ItemKind::Literal: out_ += item.text; break;
            case ItemKind::WholeDigit: wholePlace(wholeIndex++); break;
            case ItemKind::Point: point(); break;
            case ItemKind::FractionDigit: fractionPlace(fractionIndex++); break;
            case ItemKind::Exponent: exponent(item.text); break;
            }
        }
        return out_;
    }

private:
    // Place i (from the left) shows the digit lined up with it, the first place also every
    // digit that has no place of its own.
    void wholePlace(int i)
    {
        // Surplus digits go to the first place: "12345" on three places has offset 2, so place 0
        // prints 123 and the next places print 4 and 5. With fewer digits than places, the leading
        // places print nothing.
        const int count = int(digits_.whole.size());
        const int offset = count - layout_.wholePlaces;
        const int from = i == 0 ? 0 : offset + i;
        for (int k = std::max(from, 0); k <= offset + i && k < count; ++k)
            wholeDigit(k, count);
    }

    void wholeDigit(int k, int count)
    {
        out_ += digitChar(digits_.whole[size_t(k)], formats_);
        const int placesLeft = count - 1 - k;
        // A group separator follows a digit when a positive multiple of three digits stands to its
        // right: 1234567 gives 1,234,567.
        if (layout_.thousands && placesLeft > 0 && placesLeft % 3 == 0)
            out_ += formats_.groupSeparator;
    }

    void point()
    {
        // With no whole places, as in ".0", the whole digits are written here, so 12.5 still shows
        // as 12.5.
        if (layout_.wholePlaces == 0) {
            for (int k = 0; k < int(digits_.whole.size()); ++k)
                wholeDigit(k, int(digits_.whole.size()));
        }
        // No separator is written when every fraction digit was trimmed: "0.##" shows 3 as 3.
        if (!digits_.fraction.empty())
            out_ += formats_.decimalSeparator;
    }

    void fractionPlace(int j)
    {
        if (j < int(digits_.fraction.size()))
            out_ += digitChar(digits_.fraction[size_t(j)], formats_);
    }

    void exponent(const QString& letter)
    {
        out_ += letter;
        const int e = digits_.exponent;
        // A negative exponent always gets the locale's minus sign; a positive one gets '+' only
        // with E+.
        if (e < 0)
            out_ += formats_.minusSign;
        else if (layout_.exponentSignAlways)
            out_ += u'+';
        std::string text = std::to_string(std::abs(e));
        if (int(text.size()) < layout_.exponentDigits)
            text.insert(0, size_t(layout_.exponentDigits) - text.size(), '0');
        for (char c : text)
            out_ += digitChar(c, formats_);
    }

    const Layout& layout_;
    const LocaleFormats& formats_;
    Digits digits_;
    QString out_;
};

} // namespace

QString formatNumber(double value, QStringView pattern, const LocaleFormats& formats)
{
    // Non-finite values and magnitudes of 1e18 or more use the general text instead of the
    // pattern.
    if (!std::isfinite(value) || std::fabs(value) >= 1e18)
        return generalNumberText(value, formats);
    const std::vector<QStringView> parts = sections(pattern);
    QStringView section = parts[0];
    bool showSign = value < 0;
    // A non-empty negative section shows the magnitude without a minus, so that section must carry
    // any sign itself. The zero section applies only to an exact 0, not to a value that rounds to
    // zero.
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) {
        section = parts[1];
        showSign = false;
    } else if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty()) {
        section = parts[2];
    }
    const Layout layout = scan(section);
    const double magnitude = std::fabs(value);
    Renderer renderer(layout, layout.scientific ? scientificDigits(magnitude, layout) : fixedDigits(magnitude, layout),
                      formats);
    const QString text = renderer.run();
    // No minus is added when nothing non-zero is shown: -0.001 with "0.00" gives 0.00.
    return showSign && !renderer.allZero() ? formats.minusSign + text : text;
}

} // namespace kalvora::script
