/*
 * Builds and runs the font page of the text dialogs. The constructor creates the font and colour
 * boxes, and the alignment box only when the parts ask for it; the FontParts flags then decide
 * which colour buttons and button groups showBlock and apply touch. showBlock copies a block's
 * caption into the controls. apply writes them back into the caption, and with stroke and fill
 * into the block, then invalidates the caption. Both do nothing for a block without a caption.
 * apply needs sizeChosen: with no entry shown, the size text is empty and would store 0.
 */
#include "designer/properties/FontGroup.h"

#include "model/document/TextBlock.h"
#include "surface/pickers/ColorButton.h"
#include "surface/pickers/FontList.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalvora::properties {

namespace {

// The style toggles in their order with the bit each sets.
struct StyleToggle {
    // text is the button's short caption; name is its accessible name and tooltip. Both are UTF-8.
    const char* text;
    const char* name;
    // A bit position in FontStyle, not a mask: apply shifts 1 by it.
    TextFontStyle bit;
};
constexpr StyleToggle StyleToggles[] = {{"K", "Kalın", TextFontStyleBold},
                                        {"İ", "İtalik", TextFontStyleItalic},
                                        {"A", "Altı Çizili", TextFontStyleUnderline},
                                        {"Ü", "Üstü Çizili", TextFontStyleStrikeout}};

// The alignment buttons of one direction, near to far.
constexpr TextAlignType AlignOrder[] = {TextAlignType::TextAlignNear, TextAlignType::TextAlignCenter,
                                        TextAlignType::TextAlignFar};
// Index i in each name and symbol table is button id i in its group, which alignIndex and
// AlignOrder map to and from an alignment.
constexpr const char* HorizontalNames[] = {"Sola Hizala", "Ortala", "Sağa Hizala"};
constexpr const char* VerticalNames[] = {"Üste Hizala", "Dikey Ortala", "Alta Hizala"};
constexpr const char* HorizontalSymbols[] = {"⇤", "↔", "⇥"};
constexpr const char* VerticalSymbols[] = {"⤒", "↕", "⤓"};

QToolButton* toggle(QWidget* parent, const char* text, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(text));
    button->setAccessibleName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(name));
    button->setCheckable(true);
    button->setMinimumWidth(28);
    return button;
}

QButtonGroup* alignRow(QWidget* parent, QHBoxLayout* row, const char* const* symbols, const char* const* names)
{
    auto* group = new QButtonGroup(parent);
    // The ids 0 to 2 given here index AlignOrder when apply reads them back through checkedId.
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = toggle(parent, symbols[i], names[i]);
        group->addButton(button, i);
        row->addWidget(button);
    }
    row->addStretch();
    return group;
}

int alignIndex(TextAlignType align)
{
    for (int i = 0; i < 3; ++i) {
        if (AlignOrder[i] == align)
            return i;
    }
    // An alignment outside AlignOrder checks the middle button, so showBlock never asks the group
    // for a missing id.
    return 1;
}

} // namespace

FontGroup::FontGroup(QWidget* parent, FontParts parts) : QWidget(parent), m_parts(parts)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFontBox());
    layout->addWidget(buildColorBox());
    if (parts.alignment)
        layout->addWidget(buildAlignBox());
    layout->addStretch();
}

QWidget* FontGroup::buildFontBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Font "), this);
    auto* form = new QFormLayout(box);
    m_family = new TGdiplusFontList(box);
    m_family->setAccessibleName(QStringLiteral("Yazı Tipi"));
    // Arial is shown until showBlock sets the caption's own family.
    m_family->setFamily(QStringLiteral("Arial"));
    form->addRow(QStringLiteral("Yazı Tipi"), m_family);
    m_size = new QComboBox(box);
    m_size->setAccessibleName(QStringLiteral("Boyut"));
    // Sizes 1 to 40 are entries 0 to 39; a caption size outside this range finds no entry.
    for (int size = 1; size <= 40; ++size)
        m_size->addItem(QString::number(size));
    form->addRow(QStringLiteral("Boyut"), m_size);
    auto* styles = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        m_styles[i] = toggle(box, StyleToggles[i].text, StyleToggles[i].name);
        styles->addWidget(m_styles[i]);
    }
    QFont bold = m_styles[0]->font();
    bold.setBold(true);
    m_styles[0]->setFont(bold);
    styles->addStretch();
    form->addRow(QStringLiteral("Stil"), styles);
    return box;
}

QWidget* FontGroup::buildColorBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Renk "), this);
    auto* form = new QFormLayout(box);
    const char* captions[] = {"Yazı Rengi", "Çizgi Rengi", "Arka Renk"};
    // Without strokeAndFill only the text colour button is made and m_colors[1] and m_colors[2]
    // stay null, which is why showBlock and apply test the flag before using them.
    const int count = m_parts.strokeAndFill ? 3 : 1;
    for (int i = 0; i < count; ++i) {
        m_colors[i] = new ColorButton(QString::fromUtf8(captions[i]), box);
        connect(m_colors[i], &QToolButton::clicked, m_colors[i], &ColorButton::chooseOther);
        form->addRow(QString::fromUtf8(captions[i]), m_colors[i]);
    }
    return box;
}

QWidget* FontGroup::buildAlignBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Hiza "), this);
    auto* form = new QFormLayout(box);
    auto* horizontal = new QHBoxLayout;
    m_horizontal = alignRow(box, horizontal, HorizontalSymbols, HorizontalNames);
    form->addRow(QStringLiteral("Yatay"), horizontal);
    auto* vertical = new QHBoxLayout;
    m_vertical = alignRow(box, vertical, VerticalSymbols, VerticalNames);
    form->addRow(QStringLiteral("Dikey"), vertical);
    return box;
}

void FontGroup::showBlock(const Block& block)
{
    const TextBlock* caption = block.caption();
    if (!caption)
        return;
    m_family->setFamily(caption->FontFamily);
    // findText returns -1 for a size that is not listed, e.g. 48; that clears the selection and
    // makes sizeChosen false.
    m_size->setCurrentIndex(m_size->findText(QString::number(caption->FontSize)));
    for (int i = 0; i < 4; ++i)
        m_styles[i]->setChecked(caption->hasFontStyle(StyleToggles[i].bit));
    // The text colour is the caption's fill colour; the stroke and fill buttons show the block's
    // own colours.
    m_colors[0]->setColor(buttonColorOf(caption->Fill.Color));
    if (m_parts.strokeAndFill) {
        m_colors[1]->setColor(buttonColorOf(block.Stroke.Color));
        m_colors[2]->setColor(buttonColorOf(block.Fill.Color));
    }
    if (m_parts.alignment) {
        m_horizontal->button(alignIndex(caption->TextAlign))->setChecked(true);
        m_vertical->button(alignIndex(caption->VerticalTextAlign))->setChecked(true);
    }
}

bool FontGroup::sizeChosen() const
{
    return m_size->currentIndex() >= 0;
}

void FontGroup::apply(Block& block) const
{
    TextBlock* caption = block.caption();
    if (!caption)
        return;
    const QString family = m_family->currentText();
    if (!family.isEmpty())
        caption->FontFamily = family;
    caption->FontSize = m_size->currentText().toInt();
    // The regular bit is always set, and each checked toggle adds its bit; bold with underline
    // gives the regular, bold and underline bits.
    std::uint32_t style = 1u << TextFontStyleRegular;
    for (int i = 0; i < 4; ++i) {
        if (m_styles[i]->isChecked())
            style |= 1u << StyleToggles[i].bit;
    }
    // The extra bold-italic bit is added only when the dialog asks for it and both of the first
    // two toggles are down.
    if (m_parts.boldItalicFlag && m_styles[0]->isChecked() && m_styles[1]->isChecked())
        style |= 1u << TextFontStyleBoldItalic;
    caption->FontStyle = style;
    // The text colour is stored fully opaque (alpha 255), while stroke and fill keep the alpha the
    // block already had.
    caption->Fill.Color = storedColorOf(m_colors[0]->color(), 255);
    if (m_parts.strokeAndFill) {
        block.Stroke.Color = storedColorOf(m_colors[1]->color(), block.Stroke.Alpha);
        block.Fill.Color = storedColorOf(m_colors[2]->color(), block.Fill.Alpha);
    }
    if (m_parts.alignment) {
        // A group with no checked button has checkedId -1 and leaves that alignment as it was.
        if (m_horizontal->checkedId() >= 0)
            caption->TextAlign = AlignOrder[m_horizontal->checkedId()];
        if (m_vertical->checkedId() >= 0)
            caption->VerticalTextAlign = AlignOrder[m_vertical->checkedId()];
    }
    caption->Invalidate();
}

} // namespace kalvora::properties
