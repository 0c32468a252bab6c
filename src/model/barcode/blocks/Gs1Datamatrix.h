#pragma once

#include "model/barcode/blocks/PackTypes.h"
#include "model/document/Block.h"

namespace kalvora {

// A Data Matrix symbol carrying a GS1 element string, drawn through the component pack.
class Gs1Datamatrix : public Block {
public:
    Gs1Datamatrix();

    QString BarkodYazi = QStringLiteral("(01)08680364066519");
    TpsDataMatrixEncoding Mode = TpsDataMatrixEncoding::dmeAutomatic;
    TpsDataMatrixVersion Format = TpsDataMatrixVersion::psDMAutomatic; // symbol size
    TpsFNC1InputType Fnc1GirisTipi = TpsFNC1InputType::gs1Classic;
    TpsFNC1Type Fnc1Tipi = TpsFNC1Type::fnc1GS1;

    // The Data Matrix symbol of the GS1 element string in the square of the block's shorter
    // side in printer dots; a value that cannot be encoded shows the red error box.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
