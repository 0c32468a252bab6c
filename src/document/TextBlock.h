#pragma once

#include "document/Block.h"

namespace kalvora {

enum class TextAlignType : std::uint8_t { TextAlignCenter, TextAlignFar, TextAlignNear };
const EnumInfo& textAlignTypeInfo();

// Bits of the font style set, by ordinal.
enum TextFontStyle : std::uint8_t {
    TextFontStyleRegular, TextFontStyleBold, TextFontStyleItalic, TextFontStyleBoldItalic,
    TextFontStyleUnderline, TextFontStyleBos5, TextFontStyleBos6, TextFontStyleBos7,
    TextFontStyleStrikeout
};
const EnumInfo& textFontStyleInfo();

// A single text laid out in its box; also every other block's caption.
class TextBlock : public Block {
public:
    TextBlock();

    QString Text;
    QString FontFamily = QStringLiteral("Arial");
    double FontSize = 10; // points, whatever the document unit
    std::uint32_t FontStyle = 0; // TextFontStyle bits
    TextFontStyle Style = TextFontStyleRegular; // kept in memory only
    bool WordWrap = true;
    TextAlignType TextAlign = TextAlignType::TextAlignCenter;
    TextAlignType VerticalTextAlign = TextAlignType::TextAlignCenter;
    std::int32_t KarekterSeti = 0;
    bool Orantili = false;

    bool hasFontStyle(TextFontStyle s) const { return FontStyle & (1u << s); }

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// Text stretched to fill its box.
class StretchTextBlock : public TextBlock {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// A symbol character stretched to its box.
class SembolYazi : public TextBlock {
public:
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
