#pragma once

#include "designer/properties/TextPropertiesDialog.h"

class QCheckBox;

namespace kalvora::properties {

// The dialogs of the rectangle and the text box (`TRect_Ozellik`, with "Sözcük Kaydır"), of the
// rounded rectangle (`TRoundRect_ozellik`) and of the ellipse (`TEllipse_ozellik`); the last two
// also set the bold-italic style bit.
class RectProperties : public TextPropertiesDialog {
    Q_OBJECT
public:
    enum class Shape { Rect, RoundRect, Ellipse };
    RectProperties(Shape shape, const SourceHooks& hooks, QWidget* parent);

    QCheckBox* wordWrap() const { return m_wordWrap; } // null but for the rectangle

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    QCheckBox* m_wordWrap = nullptr;
};

} // namespace kalvora::properties
