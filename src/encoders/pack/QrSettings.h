#pragma once
// Settings and result of the pack's QR Code encoder (QR Code and Micro QR Code).
#include "encoders/common/BitMatrix.h"
#include "encoders/gs1/Gs1Settings.h"
#include "encoders/packresult/PackError.h"

namespace kalvora::encoders::pack {

enum class QrEccLevel { QrEccLevelL, QrEccLevelM, QrEccLevelQ, QrEccLevelH };
enum class QrMode { QrAutomatic, QrNumeric, QrAlphanumeric, QrBytes, QrKanji };

struct QrParams {
    QrMode mode = QrMode::QrAutomatic;
    int version = 0; // 0: smallest that holds the data; 1-40, Micro QR 1-4 (M1-M4)
    QrEccLevel eccLevel = QrEccLevel::QrEccLevelL;
    int mask = 0; // mask pattern reference 0-7
    bool microQr = false;
    gs1::Fnc1Type fnc1Type = gs1::Fnc1Type::fnc1None;
    gs1::Fnc1InputType fnc1InputType = gs1::Fnc1InputType::gs1Separators;
};

struct QrSymbol {
    BitMatrix modules; // row 0 at the top, true = dark
    int version = 0;
    QrMode mode = QrMode::QrAutomatic; // the mode the data were written in
    PackError error;
};

} // namespace kalvora::encoders::pack
