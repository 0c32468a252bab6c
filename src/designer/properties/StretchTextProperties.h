#pragma once

#include "designer/properties/TextPropertiesDialog.h"

class QCheckBox;

namespace kalvora::properties {

// `Totoyazi_ozellik`: the text stretched to its box, with "Orantılı" and only the text colour.
class StretchTextProperties : public TextPropertiesDialog {
    Q_OBJECT
public:
    StretchTextProperties(const SourceHooks& hooks, QWidget* parent);

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    QCheckBox* m_proportional = nullptr;
};

} // namespace kalvora::properties
