#pragma once

#include <vector>

namespace kalvora::encoders {

// Error-correction level of a QR Code symbol, numbered as the encoder's level setting.
enum class QrLevel { L = 0, M = 1, Q = 2, H = 3 };

// The Reed-Solomon block structure of one version and level (ISO/IEC 18004 Table 9):
// shortBlocks blocks of shortData data codewords come first, then longBlocks blocks of
// shortData + 1; every block has eccPerBlock check codewords.
struct QrBlockLayout {
    int eccPerBlock;
    int shortBlocks;
    int shortData;
    int longBlocks;

    int blocks() const { return shortBlocks + longBlocks; }
    int dataCodewords() const { return shortBlocks * shortData + longBlocks * (shortData + 1); }
};

constexpr int kQrMaxVersion = 40;

inline int qrSize(int version)
{
    return 17 + 4 * version;
}
// All codewords of a version (data and check), 26 for version 1 .. 3706 for version 40.
int qrTotalCodewords(int version);
QrBlockLayout qrBlockLayout(int version, QrLevel level);
// Row/column centres of the alignment patterns (ISO/IEC 18004 Annex E); empty for version 1.
std::vector<int> qrAlignmentCentres(int version);

} // namespace kalvora::encoders
