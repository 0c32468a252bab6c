#pragma once

#include "model/barcode/blocks/PackTypes.h"
#include "model/document/Block.h"

namespace kalvora {

// A linear or postal symbol drawn through the component pack.
class Barkod1D : public Block {
public:
    Barkod1D();

    TpsBarcodeSymbology Tip = TpsBarcodeSymbology::bcCode128;
    QString BarkodYazi = QStringLiteral("8690123412341");
    bool GuvenliCizim = true;
    bool YaziGoster = true;    // human-readable text
    bool KorumaCizgisi = true; // start and stop lines
    std::int32_t Aci = 0;      // stored only; the symbol turns with the block's Angle
    bool Saydam = true;        // transparent background
    bool OtocheckDigit = true; // automatic check digit
    bool FontOtomatik = true;  // size the human-readable text automatically
    std::int32_t MaxFont = 0;  // stored only

    // Lays the symbol out on the block's printer dots and draws it over the block's rectangle.
    // GuvenliCizim keeps every module a whole number of dots wide (off: stretched to the
    // width); KorumaCizgisi adds bearer bars above and below the bars; Saydam leaves the
    // background unpainted (off: white); OtocheckDigit adds the optional check digit of Code 39,
    // Code 11, MSI and the 2 of 5 family (symbologies with a mandatory check digit always get
    // it); YaziGoster shows the text under the bars in the caption's font, sized to the block
    // with FontOtomatik or at the caption's size. A value that cannot be encoded shows the
    // red error box with the reason.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
