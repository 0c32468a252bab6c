#pragma once

#include "designer/settings/DesignerSettings.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kalvora::app {

class ColorButton;

// "Genel Ayarlar": the settings file's keys on the pages "Genel", "Izgara", "Tutamaç" and
// "Cetvel". The dialog only shows and returns the values; the caller reads and writes the file.
class TAYARLAR : public QDialog {
    Q_OBJECT
public:
    explicit TAYARLAR(const DesignerSettings& settings, QWidget* parent = nullptr);

    // The shown values over `m_initial` (the keys the dialog has no control for stay as read).
    DesignerSettings settings() const;
    QTabWidget* pages() const { return m_pages; }

private:
    QWidget* generalPage();
    QWidget* gridPage();
    QWidget* gripPage();
    QWidget* rulerPage();

    DesignerSettings m_initial;
    QTabWidget* m_pages = nullptr;
    QRadioButton* m_millimetre = nullptr;
    QRadioButton* m_inch = nullptr;
    QRadioButton* m_smooth = nullptr;
    QRadioButton* m_draft = nullptr;
    QCheckBox* m_palette = nullptr;
    QCheckBox* m_startScreen = nullptr;
    QDoubleSpinBox* m_gridSize = nullptr;
    QDoubleSpinBox* m_gridStep = nullptr;
    ColorButton* m_gridColor = nullptr;
    QCheckBox* m_gridVisible = nullptr;
    QCheckBox* m_snap = nullptr;
    QRadioButton* m_gridLine = nullptr;
    QRadioButton* m_gridDot = nullptr;
    QRadioButton* m_squareGrips = nullptr;
    QRadioButton* m_arrowGrips = nullptr;
    QSpinBox* m_gripSize = nullptr;
    ColorButton* m_rulerText = nullptr;
    ColorButton* m_rulerBack = nullptr;
    QCheckBox* m_rulerVisible = nullptr;
};

} // namespace kalvora::app
