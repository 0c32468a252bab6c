#pragma once

// Lines of a text laid out in a rectangle, in the drawing unit: the same layout gives the glyph
// path and the directly drawn text, so both cover the same area at every scale. Glyphs are
// shaped at a fixed reference pixel size and scaled to the em size.

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace kalvora {

enum class LineAlign { Near, Centre, Far };

struct TextLayoutRequest {
    QString text;
    QFont font;        // family and styles; the size is set by the layout
    double emSize = 1; // in the drawing unit
    QRectF rect;       // layout rectangle in the drawing unit
    LineAlign horizontal = LineAlign::Centre;
    LineAlign vertical = LineAlign::Centre;
    bool wrap = true; // break lines at the rectangle's width
};

struct LaidLine {
    QString text;
    QPointF baseline; // left end of the baseline, in reference units
    double width = 0; // advance, in reference units
};

struct LaidText {
    QFont font;       // at the reference size
    double scale = 1; // drawing units per reference unit
    std::vector<LaidLine> lines;
    double ascent = 0, descent = 0; // the font's, in reference units

    QPainterPath path() const;          // in the drawing unit
    QRectF bounds() const;              // the lines' advances by ascent and descent, in the drawing unit
    void draw(QPainter& painter) const; // with the painter's current pen
};

LaidText layoutText(const TextLayoutRequest& request);

// A font of `family` at the reference size with the given styles.
QFont referenceFont(const QString& family, bool bold, bool italic, bool underline, bool strikeOut);
constexpr int referencePixels = 200;

} // namespace kalvora
