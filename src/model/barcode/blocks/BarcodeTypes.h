#pragma once

// Enumerations of the barcode blocks that draw through the program's own encoders.

#include "model/document/EnumInfo.h"

#include <QString>

#include <cstdint>

namespace kalvora {

// The symbology of a `TYeniBarkod`.
enum class TBarkodtipi : std::uint8_t {
    tEAN13,
    tEAN8,
    tCODE128,
    tCODE128A,
    tCODE128B,
    tCODE128C,
    tCODE39,
    tCODE39EXT,
    tCODE93,
    tCODE93EXT,
    tCODABAR,
    tSTANDARD2OF5,
    tCODE11,
    tINTERLEAVED2OF5,
    tUPC2Digits,
    tUPC5Digits,
    tUPCA,
    tUPCE,
    tITF14,
    tJAN8,
    tJAN13
};

// How a QR Code's text becomes bytes.
enum class TKarakterSet : std::uint8_t { cANSI, cASCII, cUTF8, cUNICODE };

// Data Matrix encodation.
enum class enumMode : std::uint8_t { mdAuto, mdAscii, mdC40, mdText, mdBase256 };

const EnumInfo& barkodtipiInfo();
const EnumInfo& karakterSetInfo();
const EnumInfo& enumModeInfo();

} // namespace kalvora
