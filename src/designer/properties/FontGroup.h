#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QToolButton;

namespace kalvora {
class Block;
class ColorButton;
class TGdiplusFontList;
} // namespace kalvora

namespace kalvora::properties {

// Which parts of the font page a dialog has: the stretching text keeps only the text colour and
// has no alignment; the curved texts have no alignment.
struct FontParts {
    bool strokeAndFill = true;
    bool alignment = true;
    bool boldItalicFlag = false; // the bold-italic style bit is set when bold and italic are down
};

// The page "Yazı Tipi ": group " Font " (family, size 1 to 40, style toggles), " Renk " (text,
// stroke and fill colour) and " Hiza " (horizontal and vertical alignment) of a block's caption.
class FontGroup : public QWidget {
    Q_OBJECT
public:
    FontGroup(QWidget* parent, FontParts parts);

    void showBlock(const Block& block);
    // False when the size box shows no entry (the caption's size is none of 1 to 40).
    bool sizeChosen() const;
    // The caption's family, size, style and alignment and the colours; the size must be chosen.
    void apply(Block& block) const;

    TGdiplusFontList* fontName() const { return m_family; }
    QComboBox* boyut() const { return m_size; }
    QToolButton* styleButton(int index) const { return m_styles[index]; } // bold, italic, underline, strike
    ColorButton* yaziRenk() const { return m_colors[0]; }
    ColorButton* cizgiRenk() const { return m_colors[1]; }
    ColorButton* arkaRenk() const { return m_colors[2]; }
    QButtonGroup* horizontal() const { return m_horizontal; }
    QButtonGroup* vertical() const { return m_vertical; }

private:
    QWidget* buildFontBox();
    QWidget* buildColorBox();
    QWidget* buildAlignBox();

    FontParts m_parts;
    TGdiplusFontList* m_family = nullptr;
    QComboBox* m_size = nullptr;
    QToolButton* m_styles[4] = {};
    ColorButton* m_colors[3] = {};
    QButtonGroup* m_horizontal = nullptr;
    QButtonGroup* m_vertical = nullptr;
};

} // namespace kalvora::properties
