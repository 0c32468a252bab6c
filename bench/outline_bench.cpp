// Outline drawing against Qt's own pen stroke of the same path (the peer).

#include "model/document/OutlineDrawing.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace kalvora;

// A block-sized rectangle and ellipse in millimetres on a 300 dpi canvas.
QPainterPath blockOutline()
{
    // Two subpaths in millimetres. The ellipse spans 20 to 40 across and 9 to 21 down, inside the
    // 2 to 42 by 2 to 27 rectangle, and both are stroked in one call.
    QPainterPath path;
    path.addRect(2, 2, 40, 25);
    path.addEllipse(QPointF(30, 15), 10, 6);
    return path;
}

StrokeStyle style(LineCapType cap, LinePatternType pattern)
{
    StrokeStyle s;
    // Half a millimetre, about 5.9 pixels once run applies the 300 dpi scale: 0.5 × 300 / 25.4.
    s.Width = 0.5;
    s.Cap = cap;
    s.Pattern = pattern;
    return s;
}

void run(benchmark::State& state, const std::function<void(QPainter&, const QPainterPath&)>& draw)
{
    // At about 11.81 pixels per millimetre, the rectangle's far corner at (42, 27) mm lands near
    // pixel (496, 319), so the whole outline fits the image.
    QImage image(560, 360, QImage::Format_ARGB32_Premultiplied);
    const QPainterPath path = blockOutline();
    for (auto _ : state) {
        // The painter is begun and ended each iteration, so every case pays that cost alike. The
        // image is never cleared, so strokes pile up on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(300 / 25.4, 300 / 25.4);
        draw(painter, path);
    }
}

void BM_QtPenSolid(benchmark::State& state)
{
    run(state, [](QPainter& p, const QPainterPath& path) {
        // The Qt peer strokes with the pen that MakePen builds from the same style, against
        // BM_OutlineSolid's strokePath.
        p.strokePath(path, style(LineCapType::CapFlat, LinePatternType::LinePaternSolid).MakePen());
    });
}

void BM_OutlineSolid(benchmark::State& state)
{
    run(state, [](QPainter& p, const QPainterPath& path) {
        strokePath(p, path, style(LineCapType::CapFlat, LinePatternType::LinePaternSolid));
    });
}

void BM_QtPenDashed(benchmark::State& state)
{
    run(state, [](QPainter& p, const QPainterPath& path) {
        p.strokePath(path, style(LineCapType::CapFlat, LinePatternType::LinePaternDashDot).MakePen());
    });
}

void BM_OutlineDashedTriangle(benchmark::State& state)
{
    run(state, [](QPainter& p, const QPainterPath& path) {
        // Same pattern as BM_QtPenDashed, but with a triangle cap in place of the flat one the Qt
        // peer uses.
        strokePath(p, path, style(LineCapType::CapTriangle, LinePatternType::LinePaternDashDot));
    });
}

void BM_OutlineTriple(benchmark::State& state)
{
    run(state, [](QPainter& p, const QPainterPath& path) {
        // No Qt pen case is paired with this pattern here.
        strokePath(p, path, style(LineCapType::CapFlat, LinePatternType::LinePatternUclu));
    });
}

BENCHMARK(BM_QtPenSolid);
BENCHMARK(BM_OutlineSolid);
BENCHMARK(BM_QtPenDashed);
BENCHMARK(BM_OutlineDashedTriangle);
BENCHMARK(BM_OutlineTriple);

} // namespace

BENCHMARK_MAIN();
