#pragma once

#include "encoders/common/ModuleSink.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace kalvora::encoders {
class RecordedModules;
class TBarkodQrcode;
class TDataMatrix;
} // namespace kalvora::encoders

namespace kalvora {

// Fills every module an encoder sends with one brush, in the painter's current coordinate
// space, when the painter goes. Square modules on one grid from the origin in a plain colour
// become one ModuleBitmap (a printed page then holds one small image per symbol); any other
// brush or layout fills one path of the modules, those that continue each other along a row
// merged into one rectangle.
class ModulePainter : public encoders::ModuleSink {
public:
    ModulePainter(QPainter& painter, const QBrush& brush) : painter_(painter), brush_(brush) {}
    ~ModulePainter() override;
    ModulePainter(const ModulePainter&) = delete;
    ModulePainter& operator=(const ModulePainter&) = delete;

    void fillModule(double x, double y, double side) override;

private:
    struct Module {
        double x, y, side;
    };
    bool drawAsBitmap();
    void fillAsPath();

    QPainter& painter_;
    QBrush brush_;
    std::vector<Module> modules_;
};

// The QR Code symbol of the encoder in the square (0, 0)-(S, S), S = min(width, height), turned
// a quarter turn clockwise; nothing when the data do not fit. Antialiasing is off while the
// modules are painted (so neighbouring modules leave no seams) and restored afterwards.
void drawQrSymbol(QPainter& painter, encoders::TBarkodQrcode& qr, const QBrush& brush, double width, double height);

// Modules an encoder sent earlier, painted as drawQrSymbol paints them.
void drawRecordedModules(QPainter& painter, const encoders::RecordedModules& modules, const QBrush& brush);

// The Data Matrix symbol of the encoder from (0, 0) with module side S / max(rows, columns);
// nothing when the data do not fit. Antialiasing as for drawQrSymbol.
void drawDataMatrixSymbol(QPainter& painter, encoders::TDataMatrix& dm, const QBrush& brush, double side);

} // namespace kalvora
