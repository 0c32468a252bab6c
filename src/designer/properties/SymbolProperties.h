#pragma once

#include "designer/properties/PropertyDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace kalvora::properties {

class PositionGroup;

// `Tsemboloz`: one character of a font, picked from the 3-column grid of the characters 32 to
// 255 drawn in that font, with its place ("Yer") and "Orantılı".
class SymbolProperties : public PropertyDialog {
    Q_OBJECT
public:
    explicit SymbolProperties(QWidget* parent);

    QComboBox* fontName() const { return m_fonts; }
    QTableWidget* characters() const { return m_grid; }
    // The character picked, empty before a pick.
    QString chosen() const;

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    void showFont(const QString& family);
    void showChosen();

    QComboBox* m_fonts = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_chosen = nullptr;
    PositionGroup* m_position = nullptr;
    QCheckBox* m_proportional = nullptr;
};

} // namespace kalvora::properties
