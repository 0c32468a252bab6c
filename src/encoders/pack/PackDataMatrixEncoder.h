#pragma once
// The pack's Data Matrix (ECC 200) encoder for the Gs1Datamatrix block.
#include "encoders/pack/DataMatrixSettings.h"

#include <string_view>

namespace kalvora::encoders::pack {

// The content goes through the GS1 conversion of the settings first; its UTF-8 bytes are the data.
DataMatrixSymbol encodePackDataMatrix(std::string_view content, const DataMatrixParams& params);

} // namespace kalvora::encoders::pack
