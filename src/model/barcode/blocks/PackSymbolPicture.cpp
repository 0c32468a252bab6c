/*
 * Records barcode symbols into QPictures measured in printer dots. For ZintModules, a Grid of
 * module width and row boundaries is chosen. Matrix symbols get square modules sized to the
 * shorter side, while linear and stacked ones get rows spread over the height. Dark modules are
 * painted as horizontal runs, optionally with bearer bars and centred text. recordPixelRects
 * instead records rectangles that an encoder has already laid out.
 */
#include "model/barcode/blocks/PackSymbolPicture.h"

#include "model/barcode/draw/LinearTextFont.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kalvora {

namespace {

// Row r of the symbol spans rowTops[r] to rowTops[r + 1], and each column is moduleWidth wide.
struct Grid {
    double moduleWidth = 0;
    std::vector<double> rowTops; // rows + 1 boundaries
};

double snap(double v, bool wholeDots)
{
    // Whole-dot mode rounds down but never below one dot, so a tiny block still draws visible
    // modules; for example 12.5 becomes 12 and 0.4 becomes 1.
    return wholeDots ? std::max(1.0, std::floor(v)) : v;
}

Grid matrixGrid(const ZintModules& m, double width, double height, bool wholeDots)
{
    Grid g;
    // The module size is limited by both sides; for example 24 by 24 modules over 591 by 300 dots
    // gives min(24.6, 12.5), snapped to 12. Rows are as tall as modules are wide.
    g.moduleWidth = snap(std::min(width / m.width, height / m.rows), wholeDots);
    for (int r = 0; r <= m.rows; ++r)
        g.rowTops.push_back(r * g.moduleWidth);
    return g;
}

Grid rowGrid(const ZintModules& m, double width, double top, double height, bool wholeDots)
{
    Grid g;
    g.moduleWidth = snap(width / m.width, wholeDots);
    // Rows share the height in proportion to their rowHeights; when every row height is zero they
    // are spread evenly.
    const double total = std::accumulate(m.rowHeights.begin(), m.rowHeights.end(), 0.0);
    double y = 0;
    for (int r = 0; r <= m.rows; ++r) {
        // For example, row heights 1, 1 and 2 over 100 dots from top 0 give edges 0, 25, 50 and
        // 100.
        const double edge = top + (total > 0 ? height * y / total : height * r / m.rows);
        // Whole-dot mode rounds each edge rather than each height, so rounding errors never add up
        // down the symbol.
        g.rowTops.push_back(wholeDots ? std::round(edge) : edge);
        if (r < m.rows)
            y += m.rowHeights[std::size_t(r)];
    }
    return g;
}

void paintModules(QPainter& painter, const ZintModules& m, const Grid& g)
{
    QList<QRectF> runs;
    for (int r = 0; r < m.rows; ++r) {
        const double top = g.rowTops[std::size_t(r)];
        const double height = g.rowTops[std::size_t(r) + 1] - top;
        // Neighbouring dark modules in a row are merged into one rectangle, so a run of five dark
        // modules becomes a single rectangle five modules wide.
        for (int c = 0; c < m.width;) {
            if (!m.isDark(r, c)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < m.width && m.isDark(r, end))
                ++end;
            runs.append(QRectF(c * g.moduleWidth, top, (end - c) * g.moduleWidth, height));
            c = end;
        }
    }
    // All runs go in one call, so the recording holds one list of rectangles instead of one per
    // module.
    painter.drawRects(runs);
}

void paintText(QPainter& painter, const QString& text, const PackSymbolStyle& style, const QRectF& box)
{
    // The em size is the text box height divided by 1.2, matching the 1.2 line allowance used when
    // textHeight is computed.
    draw::LinearTextFont font(style.fontFamily.toStdString(), style.fontStyle, box.height() / 1.2);
    // The text is only ever shrunk: when it is wider than the box, the em size is scaled by box
    // width over text width.
    const double fit = std::min(1.0, box.width() / std::max(1.0, font.Width(text)));
    if (fit < 1.0)
        font = draw::LinearTextFont(style.fontFamily.toStdString(), style.fontStyle, font.EmSize() * fit);
    std::vector<draw::PlacedLine> lines;
    font.PlaceCentred(lines, text, box);
    // Bars stay hard-edged, but the glyphs are drawn with antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, true);
    font.Fill(painter, lines, style.textColor);
}

} // namespace

QPicture recordPackSymbol(const ZintModules& m, const PackSymbolStyle& style, QSize dots)
{
    QPicture picture;
    QPainter painter(&picture);
    const double w = dots.width(), h = dots.height();
    // The white background is filled before the empty-symbol check, so an empty symbol still gives
    // a white rectangle when the style is not transparent.
    if (!style.transparent)
        painter.fillRect(QRectF(0, 0, w, h), Qt::white);
    if (m.rows <= 0 || m.width <= 0)
        return picture;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.lines);
    const QString text = QString::fromStdString(m.text);
    // Matrix symbols, which have square modules, never get text.
    const bool withText = style.showText && !text.isEmpty() && !m.squareModules;
    // The text band is capped at a third of the height; with textDots 0 it takes a fifth, so for
    // example 300 dots gives a 60-dot band and a 50-dot em.
    const double textHeight = withText ? std::min(h / 3, style.textDots > 0 ? style.textDots * 1.2 : h / 5) : 0;
    double barsTop = 0, barsHeight = h - textHeight;
    // Bearer bars are two module widths thick and are dropped for matrix symbols; the bar area
    // shrinks by both bars.
    const double bearer = style.bearerBars && !m.squareModules ? 2 * snap(w / m.width, style.wholeDots) : 0;
    barsTop += bearer;
    barsHeight -= 2 * bearer;
    const Grid grid =
        m.squareModules ? matrixGrid(m, w, h, style.wholeDots) : rowGrid(m, w, barsTop, barsHeight, style.wholeDots);
    paintModules(painter, m, grid);
    // The symbol is only as wide as its snapped modules, which can be narrower than the dots;
    // bearers and text follow this width.
    const double symbolWidth = grid.moduleWidth * m.width;
    if (bearer > 0) {
        painter.drawRect(QRectF(0, 0, symbolWidth, bearer));
        painter.drawRect(QRectF(0, barsTop + barsHeight, symbolWidth, bearer));
    }
    if (withText)
        paintText(painter, text, style, QRectF(0, h - textHeight, std::max(symbolWidth, 1.0), textHeight));
    painter.end();
    return picture;
}

namespace {

// All in one call, so a PDF gets them as one list of rectangles filled once.
void fillRects(QPainter& painter, const std::vector<encoders::pack::PixelRect>& rects, const QColor& colour)
{
    // PixelRect edges are exclusive on the right and bottom, so width is right - left and height
    // is bottom - top.
    QList<QRect> boxes;
    boxes.reserve(qsizetype(rects.size()));
    for (const auto& r : rects)
        boxes.append(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(boxes);
}

} // namespace

QPicture recordPixelRects(const std::vector<encoders::pack::PixelRect>& dark,
                          const std::vector<encoders::pack::PixelRect>& light, const QColor& lines)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Light rectangles go first so any overlapping dark ones end up on top.
    fillRects(painter, light, Qt::white);
    fillRects(painter, dark, lines);
    painter.end();
    return picture;
}

} // namespace kalvora
