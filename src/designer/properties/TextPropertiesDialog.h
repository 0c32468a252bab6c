#pragma once

#include "designer/properties/FontGroup.h"
#include "designer/properties/PropertyDialog.h"
#include "designer/properties/SourceHooks.h"

namespace kalvora::properties {

class PositionGroup;
class SourceGroup;

// A dialog for a block that bears a text: the pages "Pozisyon ", "Yazı Tipi " and " Kaynak ".
// The dialog classes add their own controls and write the block in their own order.
class TextPropertiesDialog : public PropertyDialog {
    Q_OBJECT
public:
    TextPropertiesDialog(const QString& className, FontParts parts, const SourceHooks& hooks, QWidget* parent);

    PositionGroup* position() const { return m_position; }
    FontGroup* font() const { return m_font; }
    SourceGroup* source() const { return m_source; }

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    QString refusal() const override;
    // The page a dialog's own controls go on.
    QWidget* positionPage() const { return m_positionPage; }
    QWidget* fontPage() const { return m_fontPage; }

private:
    QWidget* m_positionPage = nullptr;
    QWidget* m_fontPage = nullptr;
    PositionGroup* m_position = nullptr;
    FontGroup* m_font = nullptr;
    SourceGroup* m_source = nullptr;
};

} // namespace kalvora::properties
