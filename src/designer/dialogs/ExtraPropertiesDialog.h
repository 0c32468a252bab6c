#pragma once

#include "designer/dialogs/ExtraStyle.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSlider;
class QStackedWidget;
class QToolBox;

namespace kalvora {
class ColorButton;
class TbeStrokeCapBox;
class TbeStrokePatternBox;
} // namespace kalvora

namespace kalvora::dialogs {

class PatternGrid;

// "Ek Özellikler": the outline ("Çerçeve") and the fill ("Dolgu") of one block in detail.
class Tyeniozellikler : public QDialog {
    Q_OBJECT
public:
    explicit Tyeniozellikler(QWidget* parent = nullptr);

    void showStyle(const ExtraStyle& style);
    ExtraStyle chosen() const;
    // Shows the dialog for `block` and writes the choice into it on "&Tamam", after calling
    // `beforeWrite` (the undo snapshot); true then.
    bool edit(Block& block, const std::function<void()>& beforeWrite = {});

    QToolBox* panels() const { return m_panels; }
    PatternGrid* patternGrid() const { return m_grid; }
    // Loads a picture file into the preview (what "Dosya..." does after its file dialog); false
    // when the file is no picture.
    bool loadPicture(const QString& path);

private:
    QWidget* buildLinePanel();
    QWidget* buildFillPanel();
    QWidget* buildSolidPage();
    QWidget* buildPatternPage();
    QWidget* buildGradientPage();
    QWidget* buildPicturePage();
    QSlider* alphaSlider(const QString& name, QWidget* parent);
    ColorButton* colorButton(const QString& caption, QWidget* parent);
    void showFillPage(int id);
    void showPicture();
    void choosePictureFile();

    QToolBox* m_panels = nullptr;
    QCheckBox* m_lineOn = nullptr;
    ColorButton* m_lineColor = nullptr;
    QSlider* m_lineAlpha = nullptr;
    QDoubleSpinBox* m_lineWidth = nullptr;
    TbeStrokeCapBox* m_caps = nullptr;
    TbeStrokePatternBox* m_dashes = nullptr;
    QButtonGroup* m_fillStyles = nullptr;
    QStackedWidget* m_fillPages = nullptr;
    ColorButton* m_solidColor = nullptr;
    QSlider* m_solidAlpha = nullptr;
    PatternGrid* m_grid = nullptr;
    ColorButton* m_patternBack = nullptr;
    ColorButton* m_patternFore = nullptr;
    QSlider* m_patternAlpha = nullptr;
    ColorButton* m_gradientStart = nullptr;
    ColorButton* m_gradientEnd = nullptr;
    QSlider* m_gradientAlpha = nullptr;
    QSlider* m_angle = nullptr;
    QLineEdit* m_angleText = nullptr;
    QLabel* m_preview = nullptr;
    QCheckBox* m_tile = nullptr;
    QButtonGroup* m_flips = nullptr;
    Picture m_texture;
    double m_angleValue = 0;
};

} // namespace kalvora::dialogs
