#pragma once

#include "model/barcode/blocks/BarcodeTypes.h"
#include "model/document/Block.h"

namespace kalvora {

// A linear barcode drawn by the program's own encoders.
class TYeniBarkod : public Block {
public:
    TYeniBarkod();

    QString BarkodYazi = QStringLiteral("8690050220521"); // the text as entered
    bool AutoSize = true;                                 // stored only
    double PixelGenislik = 1;                             // stored only
    double XBoyut = 1;                                    // stored only
    TBarkodtipi Tipi = TBarkodtipi::tCODE128;
    bool YaziGoster = true; // show the human-readable text

    // The sample value offered for a symbology.
    static QString sampleValue(TBarkodtipi type);

    // Encodes the current value and draws it from the top-left corner. The module width is the
    // largest whole number of printer dots that fits the width; a block too small for the
    // symbol (at one dot a module) or for its text grows to fit, and never shrinks.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
