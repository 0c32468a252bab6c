#pragma once

#include "model/document/Block.h"
#include "model/text/TextLayout.h"

namespace kalvora {

enum class TextAlignType : std::uint8_t { TextAlignCenter, TextAlignFar, TextAlignNear };
const EnumInfo& textAlignTypeInfo();

// Bits of the font style set, by ordinal.
enum TextFontStyle : std::uint8_t {
    TextFontStyleRegular,
    TextFontStyleBold,
    TextFontStyleItalic,
    TextFontStyleBoldItalic,
    TextFontStyleUnderline,
    TextFontStyleBos5,
    TextFontStyleBos6,
    TextFontStyleBos7,
    TextFontStyleStrikeout
};
const EnumInfo& textFontStyleInfo();

// A single text laid out in its box; also every other block's caption.
class TextBlock : public Block {
public:
    TextBlock();

    QString Text;
    QString FontFamily = QStringLiteral("Arial");
    double FontSize = 10;                       // points, whatever the document unit
    std::uint32_t FontStyle = 0;                // TextFontStyle bits
    TextFontStyle Style = TextFontStyleRegular; // kept in memory only
    bool WordWrap = true;
    TextAlignType TextAlign = TextAlignType::TextAlignCenter;
    TextAlignType VerticalTextAlign = TextAlignType::TextAlignCenter;
    std::int32_t KarekterSeti = 0;
    bool Orantili = false;

    bool hasFontStyle(TextFontStyle s) const { return FontStyle & (1u << s); }
    // The font family and the styles that take effect, at the reference size.
    QFont font() const;
    // The em size in the document unit: FontSize points, or 1 outside a document.
    double emSize() const;
    // The characters drawn (see BlockValue); the stretching symbol ignores the variable data.
    virtual QString shownValue() const;

    // The glyph path in own coordinates, as drawn now.
    virtual QPainterPath glyphPath() const;
    // Rebuilds the stored glyph path.
    void BuildTextPath() { m_path = glyphPath(); }
    const QPainterPath& textPath() const { return m_path; }
    // The glyph path's bounds in own coordinates; empty when Text is empty.
    QRectF TextPathBounds() const;
    QRectF GetPaintBounds() const override;
    // Fills the glyph path and outlines it when the outline is on (or the class always draws
    // paths); otherwise draws the text itself with the fill brush. Clipped to the box (text well
    // inside it needs no clip).
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

protected:
    // The text laid out in the box, as both the path and the direct drawing use it.
    LaidText laidText() const;
    bool withinBox(const LaidText& laid) const;
    bool m_forcePath = false; // always drawn as a filled path

private:
    QPainterPath m_path;
};

// Text stretched to fill its box.
class StretchTextBlock : public TextBlock {
public:
    StretchTextBlock();
    QPainterPath glyphPath() const override;
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// A symbol character stretched to its box; always its fixed text.
class SembolYazi : public TextBlock {
public:
    SembolYazi();
    QString shownValue() const override;
    QPainterPath glyphPath() const override;
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
