#include "designer/properties/TextPropertiesDialog.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/PropertyTexts.h"
#include "designer/properties/SourceGroup.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::properties {

namespace {

QWidget* page(QWidget* content)
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    content->setParent(widget);
    layout->addWidget(content);
    return widget;
}

} // namespace

TextPropertiesDialog::TextPropertiesDialog(const QString& className, FontParts parts, const SourceHooks& hooks,
                                           QWidget* parent)
    : PropertyDialog(className, texts::Ozellikleri, parent)
{
    m_position = new PositionGroup(this);
    m_font = new FontGroup(this, parts);
    m_source = new SourceGroup(this, hooks, true);
    m_positionPage = page(m_position);
    m_fontPage = page(m_font);
    tabs()->addTab(m_positionPage, QStringLiteral("Pozisyon "));
    tabs()->addTab(m_fontPage, QStringLiteral("Yazı Tipi "));
    tabs()->addTab(page(m_source), QStringLiteral(" Kaynak "));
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
