/*
 * Builds the three shared pages of a text block's dialog and passes the block to each group in
 * turn. A subclass puts its own controls on the position and font pages. refusal() keeps the
 * dialog open while the font group has no size chosen.
 */
#include "designer/properties/TextPropertiesDialog.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/PropertyTexts.h"
#include "designer/properties/SourceGroup.h"

namespace kalvora::properties {

TextPropertiesDialog::TextPropertiesDialog(const QString& className, FontParts parts, const SourceHooks& hooks,
                                           QWidget* parent)
    : PropertyDialog(className, texts::Ozellikleri, parent)
{
    m_position = new PositionGroup(this);
    m_font = new FontGroup(this, parts);
    m_source = new SourceGroup(this, hooks, true);
    // The position and font pages are kept so subclasses can add controls to them. The source page
    // is not kept, so nothing else goes on it.
    m_positionPage = addPage(m_position, QStringLiteral("Pozisyon "));
    m_fontPage = addPage(m_font, QStringLiteral("Yazı Tipi "));
    addPage(m_source, QStringLiteral(" Kaynak "));
}

void TextPropertiesDialog::showBlock(Block& block, const PaperOptions* paper)
{
    m_position->showBlock(block);
    m_font->showBlock(block);
    m_source->showBlock(block, paper);
}

// An empty size box: the dialog stays open rather than write half of what it shows.
QString TextPropertiesDialog::refusal() const
{
    return m_font->sizeChosen() ? QString() : texts::SizeNotChosen;
}

} // namespace kalvora::properties
