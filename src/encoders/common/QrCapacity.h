#pragma once

namespace kalvora::encoders {

// Error-correction level of a QR Code symbol (ISO/IEC 18004 6.5.1), numbered as both encoders
// number their level setting.
enum class QrLevel { L = 0, M = 1, Q = 2, H = 3 };

constexpr int kQrMaxVersion = 40;
constexpr int kMicroQrMaxVersion = 4;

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

// Modules per side: 21 for version 1 .. 177 for version 40 (ISO/IEC 18004 Table 1).
inline int qrSize(int version)
{
    return 17 + 4 * version;
}
// All codewords of a version (data and check), 26 for version 1 .. 3706 for version 40.
int qrTotalCodewords(int version);
QrBlockLayout qrBlockLayout(int version, QrLevel level);

// Micro QR M1-M4 (version 1-4), 11 .. 17 modules per side.
inline int microQrSize(int version)
{
    return 9 + 2 * version;
}
// Data capacity in bits at a level (M1 and M3 end on a 4-bit codeword); 0 where the version has
// no such level (M1 only L, M2 and M3 no Q, none H).
int microQrDataBits(int version, QrLevel level);
int microQrTotalCodewords(int version);

} // namespace kalvora::encoders
