#pragma once

#include "barcode/encoders/common/ModuleSink.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

namespace kalvora::encoders {
class TBarkodQrcode;
class TDataMatrix;
}

namespace kalvora {

// Fills every module an encoder sends with one brush, in the painter's current coordinate
// space. Modules that continue each other along a row become one rectangle, and all of them
// one path filled once when the painter goes: a printed page then holds a few hundred
// rectangles per symbol instead of a painter state per module.
class ModulePainter : public encoders::ModuleSink {
public:
    ModulePainter(QPainter& painter, const QBrush& brush) : painter_(painter), brush_(brush)
    {
        path_.setFillRule(Qt::WindingFill);
    }
    ~ModulePainter() override;
    ModulePainter(const ModulePainter&) = delete;
    ModulePainter& operator=(const ModulePainter&) = delete;

    void fillModule(double x, double y, double side) override;

private:
    void closeRun();

    QPainter& painter_;
    QBrush brush_;
    QPainterPath path_;
    QRectF run_;
};

// The QR Code symbol of the encoder in the square (0, 0)-(S, S), S = min(width, height), turned
// a quarter turn clockwise; nothing when the data do not fit. Antialiasing is off while the
// modules are painted (so neighbouring modules leave no seams) and restored afterwards.
void drawQrSymbol(QPainter& painter, encoders::TBarkodQrcode& qr, const QBrush& brush, double width, double height);

// The Data Matrix symbol of the encoder from (0, 0) with module side S / max(rows, columns);
// nothing when the data do not fit. Antialiasing as for drawQrSymbol.
void drawDataMatrixSymbol(QPainter& painter, encoders::TDataMatrix& dm, const QBrush& brush, double side);

} // namespace kalvora
