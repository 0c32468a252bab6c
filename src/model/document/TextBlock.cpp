/*
 * Supplies the name tables for text alignment and font style, and registers the property lists
 * through which TextBlock, StretchTextBlock and SembolYazi are read and written. Each class's
 * ClassInfo is a function-local static built on first use. It is linked to its parent class's info
 * and to a constructBlock factory. The two subclasses declare no properties of their own.
 */
#include "model/document/TextBlock.h"

#include "model/document/PropertyBuilders.h"

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& textAlignTypeInfo()
{
    // Ordinal order, not screen order: Center is 0, Far is 1, Near is 2.
    static constexpr std::array names{"TextAlignCenter"sv, "TextAlignFar"sv, "TextAlignNear"sv};
    static const EnumInfo info{"TextAlignType", names};
    return info;
}

const EnumInfo& textFontStyleInfo()
{
    // A name's index is also its bit in FontStyle. Italic, ordinal 2, is bit 1u << 2 = 4, so
    // FontStyle 6 means Bold and Italic.
    static constexpr std::array names{
        "TextFontStyleRegular"sv,    "TextFontStyleBold"sv,      "TextFontStyleItalic"sv,
        "TextFontStyleBoldItalic"sv, "TextFontStyleUnderline"sv, "TextFontStyleBos5"sv,
        "TextFontStyleBos6"sv,       "TextFontStyleBos7"sv,      "TextFontStyleStrikeout"sv};
    static const EnumInfo info{"TextFontStyle", names};
    return info;
}

TextBlock::TextBlock() : Block(BlockOptions{true, false})
{
    // Text has no outline by default, which sends Draw down the direct-text branch. The fill
    // color, black here, colours the glyphs.
    Stroke.Clear = true;
    Fill.Color = 0xFF000000;
}

const ClassInfo& TextBlock::staticClassInfo()
{
    using T = TextBlock;
    static const ClassInfo info(
        "TextBlock", &Block::staticClassInfo(),
        {
            prop::string<T>("Text", field<T, QString>(&T::Text)),
            prop::string<T>("FontFamily", field<T, QString>(&T::FontFamily)),
            prop::real<T>("FontSize", field<T, double>(&T::FontSize)),
            prop::set<T>("FontStyle", textFontStyleInfo(), field<T, std::uint32_t>(&T::FontStyle)),
            [] {
                // Style shares the font-style name table but is never written out.
                auto p = prop::enumeration<T>("Style", textFontStyleInfo(), field<T, int>(&T::Style));
                p.when = WriteWhen::Never;
                return p;
            }(),
            prop::boolean<T>("WordWrap", field<T, bool>(&T::WordWrap)),
            prop::enumeration<T>("TextAlign", textAlignTypeInfo(), field<T, int>(&T::TextAlign)),
            prop::enumeration<T>("VerticalTextAlign", textAlignTypeInfo(), field<T, int>(&T::VerticalTextAlign)),
            prop::integer<T>("KarekterSeti", field<T, std::int64_t>(&T::KarekterSeti)),
            prop::boolean<T>("Orantili", field<T, bool>(&T::Orantili), WriteWhen::UnlessDefault, false),
        },
        constructBlock<TextBlock>);
    return info;
}

const ClassInfo& TextBlock::classInfo() const
{
    return staticClassInfo();
}

const ClassInfo& StretchTextBlock::staticClassInfo()
{
    static const ClassInfo info("StretchTextBlock", &TextBlock::staticClassInfo(), {},
                                constructBlock<StretchTextBlock>);
    return info;
}

const ClassInfo& StretchTextBlock::classInfo() const
{
    return staticClassInfo();
}

const ClassInfo& SembolYazi::staticClassInfo()
{
    static const ClassInfo info("SembolYazi", &TextBlock::staticClassInfo(), {}, constructBlock<SembolYazi>);
    return info;
}

const ClassInfo& SembolYazi::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
