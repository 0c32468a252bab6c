#pragma once

#include "model/barcode/blocks/ZintModules.h"
#include "encoders/packresult/PixelRect.h"

#include <QColor>
#include <QPicture>
#include <QSize>
#include <QString>

#include <cstdint>

namespace kalvora {

// How a symbol is laid out on the printer dots of its block.
struct PackSymbolStyle {
    QColor lines = Qt::black;
    QColor textColor = Qt::black;
    bool transparent = true; // no white background behind the symbol
    bool wholeDots = true;   // modules a whole number of dots wide (else stretched to the width)
    bool bearerBars = false; // bars above and below the symbol, two modules thick
    bool showText = true;    // the human-readable text under the bars
    QString fontFamily = QStringLiteral("Arial");
    std::int32_t fontStyle = 0; // 1 bold, 2 italic, 4 underline, 8 strikeout
    double textDots = 0;        // em size of the text in dots; 0 sizes it to the symbol
};

// The symbol recorded in printer dots over (0, 0)-(dots.width, dots.height): the bars from the
// top-left corner, the text centred under them. Matrix symbols keep square modules in the
// square of the shorter side; linear and stacked symbols fill the height.
QPicture recordPackSymbol(const ZintModules& modules, const PackSymbolStyle& style, QSize dots);

// Rectangles of whole dots as the pack's two-dimensional encoders lay them out: the dark ones in
// the lines colour, the light ones white.
QPicture recordPixelRects(const std::vector<encoders::pack::PixelRect>& dark,
                          const std::vector<encoders::pack::PixelRect>& light, const QColor& lines);

} // namespace kalvora
