#pragma once
// Settings and result of the pack's Data Matrix (ECC 200) encoder.
#include "encoders/common/BitMatrix.h"
#include "encoders/gs1/Gs1Settings.h"
#include "encoders/packresult/PackError.h"

#include <vector>

namespace kalvora::encoders::pack {

enum class DataMatrixEncoding { dmeAutomatic, dmeASCII, dmeBinary, dmeEDIFACT, dmeText, dmeX12, dmeC40 };

// TpsDataMatrixVersion: 0 = psDMAutomatic, 1-24 the squares 10x10 to 144x144, 25-30 the rectangles
// 8x18, 8x32, 12x26, 12x36, 16x36, 16x48 (the order of the shared size table).
inline constexpr int kDataMatrixAutomatic = 0;

struct DataMatrixParams {
    DataMatrixEncoding encoding = DataMatrixEncoding::dmeAutomatic;
    int version = kDataMatrixAutomatic;
    gs1::Fnc1Type fnc1Type = gs1::Fnc1Type::fnc1None;
    gs1::Fnc1InputType fnc1InputType = gs1::Fnc1InputType::gs1Separators;
};

struct DataMatrixSymbol {
    BitMatrix modules;              // row 0 at the top, true = dark
    int version = 0;                // 1-30, as the settings number the sizes
    std::vector<int> dataCodewords; // before pads
    PackError error;
};

} // namespace kalvora::encoders::pack
