#pragma once
#include "encoders/pack/QrSettings.h"

#include <cstddef>
#include <vector>

namespace kalvora::encoders::pack {

// Codewords of a QR Code version (1-40) at a level: all of them, the data part, and the
// Reed-Solomon blocks, each with the same number of error-correction codewords.
struct QrBlockLayout {
    int totalCodewords;
    int dataCodewords;
    int blocks;
    int eccPerBlock;
};

QrBlockLayout qrBlockLayout(int version, QrEccLevel level);

// Row and column coordinates of the alignment pattern centres (empty for version 1).
std::vector<int> qrAlignmentCentres(int version);

// Micro QR M1-M4 (version 1-4): data capacity in bits at a level, 0 where the level does not exist.
int microQrDataBits(int version, QrEccLevel level);
int microQrTotalCodewords(int version);

} // namespace kalvora::encoders::pack
