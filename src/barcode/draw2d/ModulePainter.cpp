/*
 * Turns an encoder's module callbacks into one filled path. ModulePainter merges squares that
 * continue each other along a row into a single run and adds each finished run to a path. It fills
 * that path in its destructor. drawQrSymbol and drawDataMatrixSymbol wrap DrawSymbol in an
 * AliasedScope and a ModulePainter. The sink is declared after the scope, so it is destroyed
 * first: the fill happens while antialiasing is still off, and the hints come back afterwards.
 */
#include "barcode/draw2d/ModulePainter.h"

#include "barcode/encoders/datamatrix/TDataMatrix.h"
#include "barcode/encoders/qr/TBarkodQrcode.h"

#include <cmath>

namespace kalvora {
namespace {

// Turns antialiasing off for its lifetime.
class AliasedScope {
public:
    // The hints are saved before antialiasing is switched off.
    explicit AliasedScope(QPainter& painter) : painter_(painter), hints_(painter.renderHints())
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    // Passing true switches every saved hint back on. Hints switched on inside the scope but not
    // saved stay on.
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
    // The pending run is flushed first, or the last run of squares would never reach the path.
    closeRun();
    if (!path_.isEmpty())
        painter_.fillPath(path_, brush_);
}

void ModulePainter::fillModule(double x, double y, double side)
{
    // The tolerance scales with the module: a side of 2 allows a difference of 2e-6, so the
    // coordinates from a module grid compare equal.
    const double tolerance = side * 1e-6;
    // Example: with run (0,0,2,2), a module at x=2, y=0, side 2 continues it, and the run's right
    // edge becomes 4.
    const bool continues = !run_.isEmpty() && std::abs(y - run_.top()) <= tolerance
                           && std::abs(side - run_.height()) <= tolerance && std::abs(x - run_.right()) <= tolerance;
    if (continues) {
        run_.setRight(x + side);
        return;
    }
    closeRun();
    // A module that does not continue the run starts a new one.
    run_ = QRectF(x, y, side, side);
}

void ModulePainter::closeRun()
{
    // The default QRectF is empty, so closing with no run adds nothing.
    if (!run_.isEmpty())
        path_.addRect(run_);
    run_ = QRectF();
}

void drawQrSymbol(QPainter& painter, encoders::TBarkodQrcode& qr, const QBrush& brush, double width, double height)
{
    AliasedScope aliased(painter);
    ModulePainter sink(painter, brush);
    qr.DrawSymbol(sink, width, height);
}

void drawDataMatrixSymbol(QPainter& painter, encoders::TDataMatrix& dm, const QBrush& brush, double side)
{
    AliasedScope aliased(painter);
    ModulePainter sink(painter, brush);
    dm.DrawSymbol(sink, side);
}

} // namespace kalvora
