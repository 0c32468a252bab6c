#pragma once

#include "model/barcode/blocks/PackTypes.h"
#include "model/document/Block.h"

namespace kalvora {

// A QR Code or Micro QR Code drawn through the component pack.
class qrcode : public Block {
public:
    qrcode();

    QString BarkodYazi = QStringLiteral("Kalvora");
    bool AutoSize = true;    // stored only
    double ModuleSize = 1.0; // stored only
    TpsQrEccLevel Level = TpsQrEccLevel::QrEccLevelL;
    std::int32_t Mask = 0; // mask pattern reference 0-7
    TpsQrMode Mode = TpsQrMode::QrAutomatic;
    std::int32_t Version = 0; // 0 the smallest that holds the data
    bool GuvenliCizim = false;
    bool Mikro = false;

    // The QR Code or Micro QR symbol in the square of the block's shorter side in printer dots;
    // a value that cannot be encoded (or a mask above 7) shows the red error box.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
