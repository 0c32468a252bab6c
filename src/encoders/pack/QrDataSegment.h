#pragma once
// The data of a QR Code symbol as one segment: the mode chosen for the bytes and the bits the mode
// gives them (ISO/IEC 18004, 7.4).
#include "encoders/common/QrDataModes.h"
#include "encoders/pack/BitBuffer.h"
#include "encoders/pack/QrSettings.h"

#include <string>
#include <string_view>

namespace kalvora::encoders::pack {

struct QrSegment {
    QrMode mode = QrMode::QrBytes; // never QrAutomatic
    std::string chars;             // the characters as the mode counts them
    int count = 0;                 // character count (Kanji: pairs)
    BitBuffer bits;                // the data bits, without indicator and count
    PackError error;
};

// Chooses the mode (automatic or as set) and writes the data bits. With `gs1` the group separator
// is written as "%" in alphanumeric mode and a literal "%" as "%%".
QrSegment makeQrSegment(std::string_view bytes, QrMode requested, bool gs1);

// The data mode of the standard that a chosen mode (never QrAutomatic) writes.
encoders::QrMode dataMode(QrMode mode);

} // namespace kalvora::encoders::pack
