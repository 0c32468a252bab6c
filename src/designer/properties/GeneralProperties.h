#pragma once

#include "designer/properties/PropertyDialog.h"

namespace kalvora::properties {

class PositionGroup;

// `Tgenel_ozellikleri`: the position of a block without a dialog of its own (plain blocks,
// polygons, lines and curves).
class GeneralProperties : public PropertyDialog {
    Q_OBJECT
public:
    explicit GeneralProperties(QWidget* parent);
    PositionGroup* position() const { return m_position; }

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    PositionGroup* m_position = nullptr;
};

} // namespace kalvora::properties
