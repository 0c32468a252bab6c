#pragma once
// The pack's QR Code encoder (QR Code versions 1-40 and Micro QR M1-M4) for the qrcode block.
#include "encoders/pack/QrSettings.h"

#include <string_view>

namespace kalvora::encoders::pack {

// The content goes through the GS1 conversion of the settings first; its UTF-8 bytes are the data.
QrSymbol encodePackQr(std::string_view content, const QrParams& params);

} // namespace kalvora::encoders::pack
