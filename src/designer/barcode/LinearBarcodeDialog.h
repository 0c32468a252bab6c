#pragma once

#include "designer/properties/PropertyDialog.h"
#include "designer/properties/SourceHooks.h"

class QComboBox;
class QFormLayout;
class QTimer;

namespace kalvora {
class ColorButton;
}

namespace kalvora::properties {
class FontGroup;
class PositionGroup;
class SourceGroup;
} // namespace kalvora::properties

namespace kalvora::dialogs {

class BarcodeSample;

// What the two linear barcode dialogs share: the pages " Barkod " (the type list, then the
// dialog's own controls), "Pozisyon ", "Yazı Tipi " (the caption's font and text colour) and
// " Kaynak ", and under them the live sample: a copy of the block with the dialog's values,
// drawn again whenever a control changes. "&Vazgeç" leaves the block as it was, a field chosen
// in "Alanlar:" included.
class LinearBarcodeDialog : public properties::PropertyDialog {
    Q_OBJECT
public:
    LinearBarcodeDialog(const QString& className, const QString& caption, const properties::SourceHooks& hooks,
                        QWidget* parent);

    void showBlock(Block& block, const PaperOptions* paper) override;

    QComboBox* typeBox() const { return m_type; }
    properties::SourceGroup* source() const { return m_source; }

protected:
    QString refusal() const override;
    // Position, source and the caption's font and text colour; returns the checked source's
    // text, which the dialog puts into BarkodYazi.
    QString applyCommon(Block& block) const;
    // After every change of a control, before the sample is drawn again.
    virtual void controlsChanged() {}

    QFormLayout* barcodeForm() const { return m_barcodeForm; }
    QWidget* fontPage() const { return m_fontPage; }
    QWidget* sourcePage() const { return m_sourcePage; }
    // A colour button that offers the colour dialog on a click, as the font page's do.
    static ColorButton* colorButton(const QString& caption, QWidget* parent);

private:
    void watchControls();
    void redraw();

    QComboBox* m_type = nullptr;
    QFormLayout* m_barcodeForm = nullptr;
    QWidget* m_fontPage = nullptr;
    QWidget* m_sourcePage = nullptr;
    properties::PositionGroup* m_position = nullptr;
    properties::FontGroup* m_font = nullptr;
    properties::SourceGroup* m_source = nullptr;
    BarcodeSample* m_sample = nullptr;
    QTimer* m_redraw = nullptr;
    Block* m_block = nullptr;
    bool m_watching = false;
};

} // namespace kalvora::dialogs
