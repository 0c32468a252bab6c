/*
 * Encodes Code 39 as an element string rather than as modules. Each character contributes its nine
 * elements, with one narrow gap element between characters, so bars always fall on even indexes.
 * The value is framed by '*', and in the full-ASCII type each character is first rewritten through
 * the full-ASCII table. ModuleCount and Layout turn the elements into widths, with a wide element
 * counting Ratio narrow ones.
 */
#include "encoders/linear/Code39.h"

#include "encoders/linear/Code39Table.h"
#include "encoders/linear/LinearMessages.h"

#include <cmath>

namespace kalvora::encoders {

TBarkodCode39::TBarkodCode39()
{
    Kod = "40329574";
    Ratio = 3;
    XBoyut = 1;
    XDpi = YDpi = 203;
    Yukseklik = 25.5;
}

bool TBarkodCode39::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    std::string text;
    text.reserve(Kod.size() + 2);
    text += '*';
    for (char c : Kod) {
        const auto u = static_cast<unsigned char>(c);
        if (Tipi == Tipler::tExtended) {
            if (u < 0x20 || u > 0x7E)
                return Fail(messages::GecersizDeger);
            text += code39::FullAscii[u];
        } else {
            // '*' is refused in the standard set because it is the start and stop character.
            if (c == '*' || code39::IndexOf(c) < 0)
                return Fail(messages::GecersizDeger);
            text += c;
        }
    }
    text += '*';
    pattern.clear();
    pattern.reserve(text.size() * 10);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0)
            pattern += '0';
        pattern += code39::Patterns[static_cast<std::size_t>(code39::IndexOf(text[i]))];
    }
    return true;
}

double TBarkodCode39::ModuleCount(const std::string& pattern) const
{
    // Wide elements count as Ratio rounded to a whole number of modules. With Ratio 3, "1010"
    // counts 3 + 1 + 3 + 1 = 8.
    const double wide = std::nearbyint(Ratio);
    double n = 0;
    for (char c : pattern)
        n += c == '1' ? wide : 1;
    return n;
}

LinearLayout TBarkodCode39::Layout(const std::string& pattern) const
{
    // The empty pattern yields only the text settings. The bars and the symbol width are computed
    // below from the element widths, and the text boxes are then widened to match.
    LinearLayout layout = LineTextLayout(std::string(), Kod);
    double x = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const double w = pattern[i] == '1' ? XBoyut * Ratio : XBoyut;
        if (i % 2 == 0)
            layout.bars.push_back({x, 0, w, Yukseklik - layout.textHeight});
        x += w;
    }
    layout.symbolWidth = x;
    for (LinearText& text : layout.texts)
        text.box.w = x;
    return layout;
}

} // namespace kalvora::encoders
