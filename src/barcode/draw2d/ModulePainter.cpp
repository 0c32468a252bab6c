#include "barcode/draw2d/ModulePainter.h"

#include "barcode/encoders/datamatrix/TDataMatrix.h"
#include "barcode/encoders/qr/TBarkodQrcode.h"

namespace kalvora {
namespace {

// Turns antialiasing off for its lifetime.
class AliasedScope {
public:
    explicit AliasedScope(QPainter& painter) : painter_(painter), hints_(painter.renderHints())
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~AliasedScope() { painter_.setRenderHints(hints_, true); }
    AliasedScope(const AliasedScope&) = delete;
    AliasedScope& operator=(const AliasedScope&) = delete;

private:
    QPainter& painter_;
    QPainter::RenderHints hints_;
};

} // namespace

void ModulePainter::fillModule(double x, double y, double side)
{
    painter_.fillRect(QRectF(x, y, side, side), brush_);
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
