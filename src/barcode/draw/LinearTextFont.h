#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string>

namespace kalvora::draw {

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
    // Adds the text to the path, every line ("\r\n" or "\n" separated) centred horizontally in
    // the box and the block of lines centred vertically. Nothing is clipped.
    void AddCentred(QPainterPath& path, const QString& text, const QRectF& box) const;
    // Adds one line with its top-left corner at (left, top).
    void AddAt(QPainterPath& path, const QString& line, double left, double top) const;

private:
    double Scale() const;

    QFont font_;
    double em_;
};

} // namespace kalvora::draw
