/*
 * Adds the "Orantılı" box to the shared text dialog's position page for stretched text. The box is
 * read from and written to the block's caption alongside the base dialog's position, source and
 * font handling.
 */
#include "designer/properties/StretchTextProperties.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/SourceGroup.h"
#include "model/document/TextBlock.h"

#include <QCheckBox>
#include <QLayout>

namespace kalvora::properties {

StretchTextProperties::StretchTextProperties(const SourceHooks& hooks, QWidget* parent)
    : TextPropertiesDialog(QStringLiteral("Totoyazi_ozellik"), FontParts{false, false, true}, hooks, parent)
{
    m_proportional = new QCheckBox(QStringLiteral("Orantılı"), positionPage());
    positionPage()->layout()->addWidget(m_proportional);
}

void StretchTextProperties::showBlock(Block& block, const PaperOptions* paper)
{
    TextPropertiesDialog::showBlock(block, paper);
    // Without a caption, the box keeps whatever state it had before.
    if (const TextBlock* text = block.caption())
        m_proportional->setChecked(text->Orantili);
}

void StretchTextProperties::apply(Block& block)
{
    position()->apply(block);
    const QString text = source()->apply(block);
    SourceGroup::copySourceToCaption(block);
    // The caption is written after copySourceToCaption so its source matches the block; the font
    // is applied last.
    if (TextBlock* caption = block.caption()) {
        caption->Text = text;
        caption->Orantili = m_proportional->isChecked();
    }
    font()->apply(block);
}

} // namespace kalvora::properties
