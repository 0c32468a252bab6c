#include "surface/pickers/PickerSamples.h"

#include "model/document/HatchPatterns.h"
#include "model/document/OutlineDrawing.h"
#include "model/document/StrokeStyle.h"
#include "surface/pickers/PickerEntries.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace kalvora::pickers {

namespace {

Argb sampleInk(bool selected)
{
    return selected ? 0xFFFFFFFF : 0xFF000000;
}

// A horizontal line across the middle of `rect`, `inset` pixels in from each side.
QPainterPath middleLine(const QRect& rect, int inset)
{
    const qreal y = rect.top() + rect.height() / 2.0;
    QPainterPath path;
    path.moveTo(rect.left() + inset, y);
    path.lineTo(rect.right() + 1 - inset, y);
    return path;
}

} // namespace

void drawSampleBackground(QPainter& painter, const SampleCell& cell)
{
    painter.fillRect(cell.rect, cell.palette.color(cell.selected ? QPalette::Highlight : QPalette::Base));
}

// The label at the left, then a bar as thick as twice the entry's width in points.
void drawWidthSample(QPainter& painter, const SampleCell& cell)
{
    const QRect inner = cell.rect.adjusted(4, 2, -4, -2);
    const QColor ink = cell.palette.color(cell.selected ? QPalette::HighlightedText : QPalette::Text);
    painter.setPen(ink);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, widthLabels().value(cell.entry));
    const double w = widthOfEntry(cell.entry);
    const double centre = inner.top() + inner.height() / 2.0;
    const int left = inner.left() + painter.fontMetrics().horizontalAdvance(QStringLiteral("2 1/2 pt")) + 10;
    const int right = inner.right() + 1 - 10;
    const int top = int(std::lround(centre - w));
    const int bottom = int(std::lround(centre + w)) + 1;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ink);
}

// The line with the entry's caps, 9 pixels wide, and a thin yellow line over it.
void drawCapSample(QPainter& painter, const SampleCell& cell)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath line = middleLine(cell.rect, 5);
    StrokeStyle stroke;
    stroke.Width = 9;
    stroke.Color = sampleInk(cell.selected);
    stroke.Cap = LineCapType(cell.entry);
    strokePath(painter, line, stroke);
    painter.strokePath(line, QPen(Qt::yellow, 0.5, Qt::SolidLine, Qt::FlatCap));
}

// The line with the entry's dashes, 3 pixels wide; compound lines 5 pixels in their bands.
void drawPatternSample(QPainter& painter, const SampleCell& cell)
{
    const auto pattern = LinePatternType(cell.entry);
    const bool compound = pattern == LinePatternType::LinePatternIkili || pattern == LinePatternType::LinePatternUclu;
    StrokeStyle stroke;
    stroke.Width = compound ? 5 : 3;
    stroke.Color = sampleInk(cell.selected);
    stroke.Pattern = pattern;
    strokePath(painter, middleLine(cell.rect, 0), stroke);
}

// A 30-pixel black swatch at the entry's opacity, then "% " and the entry.
void drawAlphaSample(QPainter& painter, const SampleCell& cell)
{
    const QRect inner = cell.rect.adjusted(2, 2, -2, -2);
    const QRect swatch(inner.left(), inner.top(), 30, inner.height());
    painter.fillRect(swatch, QColor(0, 0, 0, alphaOfEntry(cell.entry)));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.setPen(cell.palette.color(cell.selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text(cell.rect.left() + 40, cell.rect.top(), cell.rect.width() - 40, cell.rect.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("% ") + alphaEntries().value(cell.entry));
}

// The fill itself: nothing, solid, the hatch, or a black-to-white gradient at the entry's angle.
void drawFillSample(QPainter& painter, const SampleCell& cell)
{
    const QRect inner = cell.rect.adjusted(2, 2, -2, -2);
    const FillChoice choice = fillChoiceOf(cell.entry);
    switch (choice.style) {
    case FillStyleType::FillSolid: painter.fillRect(inner, toQColor(sampleInk(cell.selected))); break;
    case FillStyleType::FillPattern:
        painter.setBrushOrigin(inner.topLeft());
        painter.fillRect(inner, hatchBrush(choice.pattern, sampleInk(cell.selected), sampleInk(!cell.selected)));
        break;
    case FillStyleType::FillLinearGradient: {
        const double rad = qDegreesToRadians(choice.gradientAngle);
        const QPointF c = QRectF(inner).center();
        const QPointF half(std::cos(rad) * inner.width() / 2.0, std::sin(rad) * inner.height() / 2.0);
        QLinearGradient gradient(c - half, c + half);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(inner, gradient);
        break;
    }
    default: break;
    }
}

} // namespace kalvora::pickers
