#pragma once

#include "barcode/blocks/PackTypes.h"
#include "document/Block.h"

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
    bool Truncated = false;        // stored only; Kind selects the truncated form
    TpsPDF417Kind Kind = TpsPDF417Kind::pkStandard;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
