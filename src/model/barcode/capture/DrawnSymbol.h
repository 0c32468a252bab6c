#pragma once

#include "encoders/common/BitMatrix.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <vector>

namespace kalvora {

class Block;

// One dark bar of a linear symbol, in modules from the symbol's left edge.
struct SymbolBar {
    double start = 0;
    double width = 0;
};

// What a barcode block was about to draw, taken instead of the drawing by a SymbolCapture: the
// module pattern, the content the block handed to the encoder and where the modules land.
struct DrawnSymbol {
    const Block* block = nullptr; // the block that draws it
    QString symbology;            // the reader's name of the symbology ("EAN-13", "QRCode"); empty: none reads it
    QString content;              // the text the block encodes, before the encoder adds check digits
    bool gs1 = false;             // content is a GS1 element string (identifiers and data, GS after variable fields)
    bool checkCharacter = false;  // the encoder adds a check character the content leaves out and a reader keeps
    QString error;                // the encoder's reason when the value could not be encoded
    std::vector<SymbolBar> bars;  // a linear symbol's bars
    encoders::BitMatrix modules;  // a two-dimensional symbol's modules
    QSizeF module;                // one module in the painter's units
    QRectF area;                  // the symbol without its quiet zones, in the painter's units
    QTransform transform;         // the painter's units to the label (the capture's device)
    int moduleCount = 0;          // a linear symbol's width in modules

    bool linear() const { return modules.width() == 0; }
    // Something was drawn: without it the value could not be encoded, with or without a reason.
    bool encoded() const { return error.isEmpty() && (!bars.empty() || modules.width() > 0); }
};

} // namespace kalvora
