/*
 * Lays text out once at a fixed reference pixel size and records each line's baseline and advance.
 * The same lines then yield a glyph path, a bounding box or directly drawn text, each scaled by
 * emSize / referencePixels. layoutText divides the request rectangle by that scale and breaks
 * lines with QTextLayout. It then stacks the lines by the font's line spacing, aligns the whole
 * block vertically and aligns each line horizontally.
 */
#include "model/text/TextLayout.h"

#include "model/text/SymbolFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace kalvora {

namespace {

// A width this large or larger turns wrapping off.
constexpr double unlimited = 1e9;

double aligned(LineAlign align, double start, double extent, double size)
{
    switch (align) {
    case LineAlign::Near: return start;
    case LineAlign::Far: return start + extent - size;
    case LineAlign::Centre: break;
    }
    // Centre splits the free space evenly: start 0, extent 100, size 40 gives 30.
    return start + (extent - size) / 2;
}

QString withLineSeparators(QString text)
{
    // CRLF is replaced first so that it becomes one break rather than two; every break becomes
    // U+2028, which QTextLayout breaks at.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

struct Line {
    QString text;
    double width;
};

std::vector<Line> breakLines(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(withLineSeparators(text), font);
    QTextOption option;
    option.setWrapMode(width < unlimited ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = layout.text().mid(line.textStart(), line.textLength());
        // The separator that ends a line is removed from the stored text.
        part.remove(QChar::LineSeparator);
        lines.push_back({part, line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

} // namespace

QFont referenceFont(const QString& family, bool bold, bool italic, bool underline, bool strikeOut)
{
    QFont font;
    font.setFamilies(fontFamiliesFor(family));
    font.setPixelSize(referencePixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

LaidText layoutText(const TextLayoutRequest& request)
{
    LaidText laid;
    laid.font = request.font;
    laid.font.setPixelSize(referencePixels);
    laid.font.setHintingPreference(QFont::PreferNoHinting);
    // A zero, negative, NaN or infinite em size returns no lines with scale 1, so nothing is
    // divided by zero below.
    if (!(request.emSize > 0) || !std::isfinite(request.emSize))
        return laid;
    // Example: emSize 10 gives scale 0.05, so a rectangle 100 units wide becomes 2000 reference
    // units.
    laid.scale = request.emSize / referencePixels;
    const QRectF r(request.rect.topLeft() / laid.scale, request.rect.size() / laid.scale);
    const auto lines = breakLines(request.text, laid.font, request.wrap ? r.width() : unlimited);
    const QFontMetricsF metrics(laid.font);
    const double step = metrics.lineSpacing();
    const double height = step * double(lines.size());
    laid.ascent = metrics.ascent();
    laid.descent = metrics.descent();
    // The whole block is aligned vertically once; each line then steps down by one line spacing.
    double top = aligned(request.vertical, r.top(), r.height(), height);
    for (const Line& line : lines) {
        const double left = aligned(request.horizontal, r.left(), r.width(), line.width);
        // The baseline sits one ascent below the line's top.
        laid.lines.push_back({line.text, {left, top + metrics.ascent()}, line.width});
        top += step;
    }
    return laid;
}

QPainterPath LaidText::path() const
{
    QPainterPath glyphs;
    for (const LaidLine& line : lines)
        glyphs.addText(line.baseline, font, line.text);
    // Reference units are mapped to drawing units by the layout scale.
    return QTransform::fromScale(scale, scale).map(glyphs);
}

QRectF LaidText::bounds() const
{
    QRectF united;
    for (const LaidLine& line : lines)
        united |= QRectF(line.baseline.x(), line.baseline.y() - ascent, line.width, ascent + descent);
    return QTransform::fromScale(scale, scale).mapRect(united);
}

void LaidText::draw(QPainter& painter) const
{
    painter.save();
    painter.scale(scale, scale);
    painter.setFont(font);
    for (const LaidLine& line : lines)
        painter.drawText(line.baseline, line.text);
    painter.restore();
}

} // namespace kalvora
