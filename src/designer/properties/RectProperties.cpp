/*
 * Configures the shared text dialog for three box shapes. The shape picks the dialog's class name
 * and font options, and only the plain rectangle gets the word-wrap box on the font page.
 * showBlock and apply extend the base class to handle that box.
 */
#include "designer/properties/RectProperties.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/SourceGroup.h"
#include "model/document/TextBlock.h"

#include <QCheckBox>
#include <QLayout>

namespace kalvora::properties {

namespace {

QString classNameOf(RectProperties::Shape shape)
{
    switch (shape) {
    case RectProperties::Shape::Rect: return QStringLiteral("TRect_Ozellik");
    case RectProperties::Shape::RoundRect: return QStringLiteral("TRoundRect_ozellik");
    case RectProperties::Shape::Ellipse: return QStringLiteral("TEllipse_ozellik");
    }
    // This is reached only by a value outside the three shapes, which gets an empty class name.
    return {};
}

} // namespace

RectProperties::RectProperties(Shape shape, const SourceHooks& hooks, QWidget* parent)
    : TextPropertiesDialog(classNameOf(shape), FontParts{true, true, shape != Shape::Rect}, hooks, parent)
{
    if (shape == Shape::Rect) {
        m_wordWrap = new QCheckBox(QStringLiteral("Sözcük Kaydır"), fontPage());
        fontPage()->layout()->addWidget(m_wordWrap);
    }
}

void RectProperties::showBlock(Block& block, const PaperOptions* paper)
{
    TextPropertiesDialog::showBlock(block, paper);
    // m_wordWrap is null for the rounded rectangle and the ellipse, so those shapes skip the
    // word-wrap state.
    if (m_wordWrap && block.caption())
        m_wordWrap->setChecked(block.caption()->WordWrap);
}

// Position, source, word wrap, the caption's text, then its font, colours and alignment.
void RectProperties::apply(Block& block)
{
    position()->apply(block);
    const QString text = source()->apply(block);
    // The source is copied to the caption before its text is set, so the caption ends with the
    // block's flags and the checked source's text.
    SourceGroup::copySourceToCaption(block);
    TextBlock* caption = block.caption();
    if (caption) {
        if (m_wordWrap)
            caption->WordWrap = m_wordWrap->isChecked();
        caption->Text = text;
    }
    font()->apply(block);
}

} // namespace kalvora::properties
