#pragma once

#include "model/barcode/blocks/BarcodeTypes.h"
#include "encoders/common/RecordedModules.h"
#include "model/document/Block.h"

namespace kalvora {

// A QR Code drawn by the program's own encoder.
class TYeniQrcode : public Block {
public:
    TYeniQrcode();

    QString BarkodYazi = QStringLiteral("https://example.com");
    TKarakterSet KarakterSet = TKarakterSet::cUTF8;
    std::int32_t Mask = 0;    // 0 automatic, 1-8 mask pattern 0-7
    std::int32_t Version = 0; // 0 automatic, 1-40 the smallest version
    std::int32_t Level = 0;   // 0-3: L, M, Q, H

    // The symbol turned a quarter turn clockwise in the square of the smaller side at the
    // top-left corner; nothing when the value does not fit the largest symbol.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

private:
    // The modules of the last symbol drawn, for the value and settings of m_symbolKey: the paint
    // that follows a capture of the same symbol sends them again instead of encoding once more.
    const encoders::RecordedModules& symbolFor(const QString& value);

    QString m_symbolKey;
    encoders::RecordedModules m_symbol;
};

} // namespace kalvora
