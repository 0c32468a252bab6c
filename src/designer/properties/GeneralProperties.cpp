/*
 * Gives blocks without a dialog of their own a properties dialog with one "Pozisyon " tab;
 * showBlock and apply pass the block straight to the position group and ignore the paper options.
 */
#include "designer/properties/GeneralProperties.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/PropertyTexts.h"

#include <QTabWidget>

namespace kalvora::properties {

GeneralProperties::GeneralProperties(QWidget* parent)
    : PropertyDialog(QStringLiteral("Tgenel_ozellikleri"), texts::Ozellikler, parent)
{
    m_position = new PositionGroup(this);
    tabs()->addTab(m_position, QStringLiteral("Pozisyon "));
}

void GeneralProperties::showBlock(Block& block, const PaperOptions*)
{
    m_position->showBlock(block);
}

void GeneralProperties::apply(Block& block)
{
    m_position->apply(block);
}

} // namespace kalvora::properties
