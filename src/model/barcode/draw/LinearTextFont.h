#pragma once

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace kalvora::draw {

// One line of text placed by a LinearTextFont: the top-left corner of its line box.
struct PlacedLine {
    QString text;
    QPointF topLeft;
};

// A font at an em size given in the drawing unit, whatever that unit is. Glyphs are laid out
// at a fixed reference pixel size and scaled, so sizes below one unit (millimetres, inches)
// keep their exact proportions.
class LinearTextFont {
public:
    // style: 1 bold, 2 italic, 4 underline, 8 strikeout
    LinearTextFont(const std::string& family, std::int32_t style, double emSize);

    double EmSize() const { return em_; }
    // Advance width of a single line.
    double Width(const QString& line) const;
    double Ascent() const;
    // Height of one line (ascent + descent).
    double LineHeight() const;
    // Places the text line by line ("\r\n" or "\n" separated), each line centred horizontally
    // in the box and the block of lines centred vertically. Nothing is clipped.
    void PlaceCentred(std::vector<PlacedLine>& lines, const QString& text, const QRectF& box) const;
    // Adds the outlines of the text, placed as PlaceCentred does, to the path.
    void AddCentred(QPainterPath& path, const QString& text, const QRectF& box) const;
    // Adds one line with its top-left corner at (left, top).
    void AddAt(QPainterPath& path, const QString& line, double left, double top) const;
    // Fills the placed lines as text with the brush. The glyphs land where AddAt puts their
    // outlines; a PDF keeps them as text in the embedded font rather than as curves.
    void Fill(QPainter& painter, const std::vector<PlacedLine>& lines, const QBrush& brush) const;

private:
    double Scale() const;

    QFont font_;
    double em_;
};

} // namespace kalvora::draw
