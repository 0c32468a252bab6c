#pragma once

#include "encoders/common/ModuleSink.h"
#include "encoders/common/QrMatrix.h"
#include "encoders/qr/QrSegment.h"
#include "encoders/qr/TKarakterSet.h"

#include <cstdint>
#include <string>

namespace kalvora::encoders {

// The designer's QR Code encoder: one segment in the narrowest mode that holds the data, the
// smallest version from the version setting on, and its own mask penalty (qrMaskScore).
// Made per paint: configure, DrawSymbol, discard. Qt-free: the brush lives in the drawing layer.
class TBarkodQrcode {
public:
    static constexpr std::size_t kMaxBytes = 8000;

    // Setting text converts it with the current character set; an empty text keeps the earlier
    // bytes (initially "12"). A conversion longer than kMaxBytes is refused: the symbol is then
    // empty until other data arrive.
    void setData(std::u16string_view text);
    const std::u16string& Data() const { return text_; }
    // Converts the stored text again when the set changes.
    void setKarakterSet(TKarakterSet set);
    TKarakterSet KarakterSet() const { return set_; }
    double XDpi = 0; // kept for the caller; QR modules are not snapped to printer dots

    // Each keeps the low seven bits. Level 0-3 = L, M, Q, H; version 0 automatic, else the
    // smallest version allowed; mask 0 automatic, 1-8 = pattern 0-7.
    void SetLevel(std::uint8_t level) { level_ = level & 0x7F; }
    void SetVersion(std::uint8_t version) { version_ = version & 0x7F; }
    void SetMask(std::uint8_t mask) { mask_ = mask & 0x7F; }

    // Builds the symbol; false when the data do not fit version 40 at the level (or a setting
    // is out of range), leaving no symbol.
    bool Generate();
    // The symbol of the last successful Generate, in the standard layout.
    const QrMatrix& symbol() const { return symbol_; }
    int chosenVersion() const { return chosenVersion_; }
    int chosenMask() const { return chosenMask_; }
    QrMode chosenMode() const { return chosenMode_; }
    const std::string& bytes() const { return bytes_; }

    // Generates and sends the dark modules of a square of side min(width, height) from (0, 0),
    // turned a quarter turn clockwise: module (row r, column c) at x = (N-1-r) b, y = c b with
    // b = side / N. Sends nothing when Generate fails.
    void DrawSymbol(ModuleSink& sink, double width, double height);

private:
    void convert();
    QrMatrix buildMatrix(const std::vector<int>& codewords, QrLevel level, int mask) const;
    int chooseMask(const std::vector<int>& codewords, QrLevel level) const;

    std::u16string text_;
    TKarakterSet set_ = TKarakterSet::cUTF8;
    std::string bytes_ = "12";
    bool refused_ = false;
    int level_ = 0;
    int version_ = 0;
    int mask_ = 0;
    QrMatrix symbol_;
    int chosenVersion_ = 0;
    int chosenMask_ = -1;
    QrMode chosenMode_ = QrMode::Numeric;
};

} // namespace kalvora::encoders
