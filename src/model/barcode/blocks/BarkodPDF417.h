#pragma once

#include "model/barcode/blocks/PackTypes.h"
#include "model/document/Block.h"

namespace kalvora {

// A PDF417 symbol drawn through the component pack.
class BarkodPDF417 : public Block {
public:
    BarkodPDF417();

    QString BarkodYazi = QStringLiteral("Kalvora");
    bool GuvenliCizim = true;
    std::int32_t SutunSayisi = 3;  // data columns
    std::int32_t SatirSayisi = 10; // rows
    TpsPDF417Mode Mode = TpsPDF417Mode::psPDF417AutoCode;
    TpsPDF417ErrorCorrection Hata = TpsPDF417ErrorCorrection::psPDF417AutoEC;
    bool Truncated = false; // stored only; Kind selects the truncated form
    TpsPDF417Kind Kind = TpsPDF417Kind::pkStandard;

    // The PDF417 symbol over the block's printer dots: the full height and as much of the width
    // as whole-dot modules allow with GuvenliCizim; a value that cannot be encoded or laid out
    // shows the red error box.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
