#pragma once

#include <QColor>
#include <QString>

namespace kalvora::app {

// The designer's preferences as the settings file "ayarlar.ini" keeps them, with their defaults.
struct DesignerSettings {
    bool millimetre = true;       // Birim/milimetre: the view unit mm, else inch
    bool inch = false;            // Birim/inc: only the dialog reads it back
    bool gridLine = true;         // Grid/Line: the automatic grid, else the fixed one
    bool gridDot = false;         // Grid/Dot: only the dialog reads it back
    bool gridVisible = true;      // Grid/Visible
    bool snap = false;            // Grid/Snap
    double gridSize = 5;          // Grid/Size
    double gridStep = 5;          // Grid/Step: the snap step until the next document or unit change
    bool rulerVisible = true;     // Ruler/Visible
    QColor rulerText = Qt::blue;  // Ruler/TextColor
    QColor rulerBack = Qt::white; // Ruler/BackColor: only the dialog reads it back
    QColor gridColor = Qt::black; // Grid/Color
    bool arrowGrips = false;      // Tutamac/Ok
    bool squareGrips = true;      // Tutamac/Kare: only the dialog reads it back
    bool smooth = true;           // Kalite/Smoth
    bool draft = false;           // Kalite/Draft: only the dialog reads it back
    int gripSize = 8;             // Tutamac/With
    bool paletteVisible = true;   // Nesneler/Visible
    int paletteWidth = 214;       // Nesneler/Width
    bool startScreen = true;      // BaslangicEkrani/Visible
    QString visualStyle;          // Gorunum/Stil: the name of the chosen visual style; empty: the system's
};

// Reads the settings: each key from the user's file, else from the system-wide file (where an
// administrator presets a shop's machines), else its default. A missing file or a value that
// cannot be read gives the default of that key.
DesignerSettings readDesignerSettings(const QString& userFile, const QString& systemFile = {});

// Writes every key the settings dialog owns (all but Nesneler/Width and the visual style).
void writeDesignerSettings(const QString& file, const DesignerSettings& settings);
// Keeps the chosen visual style.
void writeVisualStyle(const QString& file, const QString& style);
// Keeps the palettes' width after the splitter beside them moved.
void writePaletteWidth(const QString& file, int width);

} // namespace kalvora::app
