#pragma once

#include "designer/properties/PropertyDialog.h"
#include "designer/properties/SourceHooks.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QSpinBox;

namespace kalvora {
class ColorButton;
}

namespace kalvora::properties {
class PositionGroup;
class SourceGroup;
} // namespace kalvora::properties

namespace kalvora::dialogs {

class BarcodeSample;

// Which colour of a block paints its modules: the pack's symbols take Stroke's colour on a ground
// of Fill's; the own Data Matrix encoder paints its modules with Fill and no ground at all.
enum class ModuleColor { Stroke, Fill };

// A 2D barcode block's dialog: the page "Barkod" with the symbol's settings and its colours,
// " Kaynak " and "Pozisyon ", and under the pages the live sample: a copy of the block with
// everything the dialog shows written into it, drawn again whenever a control changes.
// Colours: "Barkod Rengi" -> Stroke.Color and "Zemin Rengi" -> Fill.Color; where the modules
// take Fill's colour, "Barkod Rengi" sets both and there is no ground to choose.
class MatrixPropertiesDialog : public properties::PropertyDialog {
    Q_OBJECT
public:
    MatrixPropertiesDialog(const QString& className, const QString& caption, ModuleColor modules,
                           const properties::SourceHooks& hooks, QWidget* parent);
    ~MatrixPropertiesDialog() override;

    void showBlock(Block& block, const PaperOptions* paper) override;

    BarcodeSample* sample() const { return m_sample; }
    properties::SourceGroup* source() const { return m_source; }

protected:
    void apply(Block& block) override;
    // The class's own controls from the block, and written into it.
    virtual void showSettings(const Block& block) = 0;
    virtual void applySettings(Block& block) const = 0;

    // Rows of the settings form; each control redraws the sample when it changes.
    QComboBox* addChoice(const QString& caption, const QStringList& entries);
    QSpinBox* addWhole(const QString& caption, int minimum, int maximum);
    QDoubleSpinBox* addReal(const QString& caption, double step);
    QCheckBox* addCheck(const QString& caption);
    // Writes what the dialog shows into the sample block and draws it.
    void redrawSample();

private:
    QWidget* buildBarcodePage(ModuleColor modules);
    QWidget* buildSourcePage(const properties::SourceHooks& hooks);
    QWidget* buildPositionPage();
    void write(Block& block) const;

    QFormLayout* m_settings = nullptr;
    ColorButton* m_barColor = nullptr;
    ColorButton* m_backColor = nullptr; // null where the modules take Fill's colour
    properties::PositionGroup* m_position = nullptr;
    properties::SourceGroup* m_source = nullptr;
    BarcodeSample* m_sample = nullptr;
    std::unique_ptr<Block> m_sampleBlock; // never in a document; draws with the block's paper
    bool m_showing = false;               // no drawing while the controls are being filled
};

} // namespace kalvora::dialogs
