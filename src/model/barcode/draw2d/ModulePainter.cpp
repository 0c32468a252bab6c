/*
 * Collects the modules an encoder sends through ModuleSink and paints them all at once when the
 * ModulePainter is destroyed. The destructor first tries drawAsBitmap, which turns modules lying
 * on one square grid from the origin into a single ModuleBitmap. Otherwise fillAsPath merges
 * horizontal runs into rectangles of one path. Each draw function builds an AliasedScope before
 * the ModulePainter. The sink is therefore destroyed first, and its painting runs while
 * antialiasing is still off.
 */
#include "model/barcode/draw2d/ModulePainter.h"

#include "encoders/common/RecordedModules.h"

#include "model/barcode/draw2d/ModuleBitmap.h"

#include "encoders/datamatrix/TDataMatrix.h"
#include "encoders/qr/TBarkodQrcode.h"

#include <algorithm>
#include <cmath>

namespace kalvora {
namespace {

// Turns antialiasing off for its lifetime.
class AliasedScope {
public:
    // Keeps the whole hint set, so the destructor can put back what it changed.
    explicit AliasedScope(QPainter& painter) : painter_(painter), hints_(painter.renderHints())
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    // Turns the saved hints back on. Since only Antialiasing was cleared, it comes back exactly
    // when it had been set.
    ~AliasedScope() { painter_.setRenderHints(hints_, true); }
    AliasedScope(const AliasedScope&) = delete;
    AliasedScope& operator=(const AliasedScope&) = delete;

private:
    QPainter& painter_;
    QPainter::RenderHints hints_;
};

} // namespace

ModulePainter::~ModulePainter()
{
    // Nothing is painted when no module came in. The check also guards the front() call in
    // drawAsBitmap.
    if (!modules_.empty() && !drawAsBitmap())
        fillAsPath();
}

void ModulePainter::fillModule(double x, double y, double side)
{
    // Only recorded here; all drawing happens in the destructor.
    modules_.push_back({x, y, side});
}

bool ModulePainter::drawAsBitmap()
{
    // A bitmap carries a single colour, so patterned or gradient brushes go the path way.
    if (brush_.style() != Qt::SolidPattern)
        return false;
    // The first module's side becomes the grid pitch. The negated test also rejects a NaN side.
    const double side = modules_.front().side;
    if (!(side > 0))
        return false;
    // A tolerance of a millionth of the side absorbs rounding. With side 0.5, x 2.0 gives column 4
    // exactly; x 2.1 also rounds to column 4 but lies 0.1 off the grid, so the bitmap is refused.
    const double tolerance = side * 1e-6;
    int columns = 0, rows = 0;
    std::vector<std::pair<int, int>> cells;
    cells.reserve(modules_.size());
    for (const Module& m : modules_) {
        const double c = std::round(m.x / side), r = std::round(m.y / side);
        if (std::abs(m.side - side) > tolerance || std::abs(m.x - c * side) > tolerance
            || std::abs(m.y - r * side) > tolerance || c < 0 || r < 0 || c > 4096 || r > 4096)
            return false;
        cells.emplace_back(int(c), int(r));
        // Sizes are the highest index plus one, so the bitmap always spans from the origin.
        columns = std::max(columns, int(c) + 1);
        rows = std::max(rows, int(r) + 1);
    }
    ModuleBitmap bitmap(columns, rows);
    for (const auto& [c, r] : cells)
        bitmap.set(c, r);
    // Each bitmap pixel covers exactly one side × side module cell.
    bitmap.draw(painter_, QRectF(0, 0, columns * side, rows * side), brush_.color());
    return true;
}

void ModulePainter::fillAsPath()
{
    QPainterPath path;
    // Winding fill keeps overlapping rectangles filled instead of cancelling them out as odd-even
    // fill would.
    path.setFillRule(Qt::WindingFill);
    QRectF run;
    for (const Module& m : modules_) {
        const double tolerance = m.side * 1e-6;
        // A module extends the current run when it sits on the same row, has the same height and
        // starts at the run's right edge. For example, side-1 modules at x 0, 1 and 2 become one
        // rectangle from 0 to 3.
        if (!run.isEmpty() && std::abs(m.y - run.top()) <= tolerance && std::abs(m.side - run.height()) <= tolerance
            && std::abs(m.x - run.right()) <= tolerance) {
            run.setRight(m.x + m.side);
            continue;
        }
        // Flushes the finished run before starting a new one.
        if (!run.isEmpty())
            path.addRect(run);
        run = QRectF(m.x, m.y, m.side, m.side);
    }
    // The last run is added here. It is never empty, because the destructor only calls this with
    // modules present.
    path.addRect(run);
    painter_.fillPath(path, brush_);
}

void drawQrSymbol(QPainter& painter, encoders::TBarkodQrcode& qr, const QBrush& brush, double width, double height)
{
    // The scope is declared before the sink so that it outlives the sink, whose destructor does
    // the painting.
    AliasedScope aliased(painter);
    ModulePainter sink(painter, brush);
    qr.DrawSymbol(sink, width, height);
}

void drawRecordedModules(QPainter& painter, const encoders::RecordedModules& modules, const QBrush& brush)
{
    AliasedScope aliased(painter);
    ModulePainter sink(painter, brush);
    modules.replay(sink);
}

void drawDataMatrixSymbol(QPainter& painter, encoders::TDataMatrix& dm, const QBrush& brush, double side)
{
    AliasedScope aliased(painter);
    ModulePainter sink(painter, brush);
    dm.DrawSymbol(sink, side);
}

} // namespace kalvora
