#pragma once

#include "barcode/blocks/PackTypes.h"
#include "document/Block.h"

namespace kalvora {

// A linear or postal symbol drawn through the component pack.
class Barkod1D : public Block {
public:
    Barkod1D();

    TpsBarcodeSymbology Tip = TpsBarcodeSymbology::bcCode128;
    QString BarkodYazi = QStringLiteral("8690123412341");
    bool GuvenliCizim = true;
    bool YaziGoster = true;     // human-readable text
    bool KorumaCizgisi = true;  // start and stop lines
    std::int32_t Aci = 0;       // stored only; the symbol turns with the block's Angle
    bool Saydam = true;         // transparent background
    bool OtocheckDigit = true;  // automatic check digit
    bool FontOtomatik = true;   // size the human-readable text automatically
    std::int32_t MaxFont = 0;   // stored only

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
