#pragma once

#include "model/barcode/blocks/BarcodeTypes.h"
#include "model/document/Block.h"

namespace kalvora {

// A Data Matrix symbol drawn by the program's own encoder.
class BarkodDatamatrix : public Block {
public:
    BarkodDatamatrix();

    QString BarkodYazi = QStringLiteral("Kalvora");
    float CellSize = 0.1f; // stored only
    enumMode Mode = enumMode::mdAuto;
    bool AutoSize = true; // stored only

    // Not published, so never saved: 0 automatic size, 1-30 a fixed size. Only the property
    // dialog sets it.
    std::uint8_t sizeFormat = 0;

    // The symbol from the top-left corner in the square of the smaller side; nothing when the
    // value does not fit the largest symbol.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
