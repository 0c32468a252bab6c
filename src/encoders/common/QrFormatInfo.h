#pragma once

#include "encoders/common/QrCapacity.h"

namespace kalvora::encoders {

// The 15 format information bits of QR Code (ISO/IEC 18004 7.9, Annex C): the level indicator
// (Table 12: L 01, M 00, Q 11, H 10) and mask pattern reference 0-7, their BCH(15, 5) code with
// generator 0x537, the whole masked with 0x5412. Bit 14 is the first.
int qrFormatBits(QrLevel level, int mask);
// The same for Micro QR: symbol number 0-7 (M1 0, M2-L 1 .. M4-Q 7) and Micro mask 0-3, masked
// with 0x4445.
int microQrFormatBits(int symbolNumber, int microMask);
// The 18 version information bits of version 7-40 (ISO/IEC 18004 7.10, Annex D): the version
// and its BCH(18, 6) code with generator 0x1F25.
int qrVersionBits(int version);

} // namespace kalvora::encoders
