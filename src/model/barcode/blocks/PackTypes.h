/*
 * Declares the settings of the pack-driven barcode blocks, each as a one-byte enum class, together
 * with one accessor per enumeration that returns its name table from PackTypes.cpp. Each
 * enumerator's underlying number is its position, starting at 0. That number is both the index of
 * its stored name and, for the QR enums, the value handed straight to the encoder.
 */
#pragma once

// Enumerations of the pack-driven barcode blocks; a design stores them by name.

#include "model/document/EnumInfo.h"

#include <cstdint>

namespace kalvora {

// Fifty-five values, numbered 0 to 54, so they fit the uint8_t base. PackSymbology maps each value
// to a libzint request or to "not drawn". The order must stay the same as in barcodeSymbologyInfo.
enum class TpsBarcodeSymbology : std::uint8_t {
    bcNone,
    bcEan8,
    bcEan13,
    bcCodabar,
    bcCode39Standard,
    bcCode39Full,
    bcCode93Standard,
    bcCode93Full,
    bcCode128,
    bcABCCodabar,
    bc25Datalogic,
    bc25Interleaved,
    bc25Matrix,
    bc25Industrial,
    bc25IATA,
    bc25Invert,
    bcITF,
    bcISBN,
    bcISSN,
    bcISMN,
    bcUPCA,
    bcUPCE0,
    bcUPCE1,
    bcUPCShipping,
    bcSCC14,
    bcJAN8,
    bcJAN13,
    bcMSIPlessey,
    bcPostNet,
    bcPlanet,
    bcRoyalMail,
    bc4State,
    bcDutch4StatePostal,
    bcSwissPostal,
    bcSingapore4StatePostalCode,
    bcPostBar,
    bcPostbarCPC4State,
    bcOPC,
    bcUccEan128,
    bc25Coop,
    bcCode11,
    bcPZN,
    bcPDF417,
    bcCodablockF,
    bcSSCC,
    bcSISAC,
    bcCode16K,
    bcCodabarMonarch,
    bcFim,
    bcTelepen,
    bcIntelligentMail,
    bcAustraliaPost,
    bcDataMatrix,
    bcQRCode,
    bcAztec
};

// qrcode.cpp casts this value directly to the encoder's level enum, so L, M, Q, H must keep their
// numbers 0 to 3.
enum class TpsQrEccLevel : std::uint8_t { QrEccLevelL, QrEccLevelM, QrEccLevelQ, QrEccLevelH };

// qrcode.cpp also casts this value directly to the encoder's mode enum, so the order carries over
// by number.
enum class TpsQrMode : std::uint8_t { QrAutomatic, QrNumeric, QrAlphanumeric, QrBytes, QrKanji };

// Seven Data Matrix encodation schemes; the first one leaves the choice to the encoder.
enum class TpsDataMatrixEncoding : std::uint8_t {
    dmeAutomatic,
    dmeASCII,
    dmeBinary,
    dmeEDIFACT,
    dmeText,
    dmeX12,
    dmeC40
};

// Automatic, the square sizes, then the rectangular ones.
enum class TpsDataMatrixVersion : std::uint8_t {
    psDMAutomatic,
    psDM10x10,
    psDM12x12,
    psDM14x14,
    psDM16x16,
    psDM18x18,
    psDM20x20,
    psDM22x22,
    psDM24x24,
    psDM26x26,
    psDM32x32,
    psDM36x36,
    psDM40x40,
    psDM44x44,
    psDM48x48,
    psDM52x52,
    psDM64x64,
    psDM72x72,
    psDM80x80,
    psDM88x88,
    psDM96x96,
    ps104x104,
    psDM120x120,
    psDM132x132,
    psDM144x144,
    psDM8x18,
    psDM8x32,
    psDM12x26,
    psDM12x36,
    psDM16x36,
    psDm16x48
};

// The notation for GS1 separators in the entered text, stored by name through fnc1InputTypeInfo.
enum class TpsFNC1InputType : std::uint8_t { gs1Separators, gs1Percent, gs1Classic, gs1Tilde };

// Where an FNC1 goes in the symbol, or none.
enum class TpsFNC1Type : std::uint8_t { fnc1None, fnc1FirstPosition, fnc1SecondPosition, fnc1GS1 };

// The PDF417 compaction modes; the last one picks automatically.
enum class TpsPDF417Mode : std::uint8_t {
    psPDF417Alphanumeric,
    psPDF417Binary,
    psPDF417BinaryHex,
    psPDF417Numeric,
    psPDF417AutoCode
};

// Automatic, then error-correction levels 0 to 8.
enum class TpsPDF417ErrorCorrection : std::uint8_t {
    psPDF417AutoEC,
    psPDF417Error0,
    psPDF417Error1,
    psPDF417Error2,
    psPDF417Error3,
    psPDF417Error4,
    psPDF417Error5,
    psPDF417Error6,
    psPDF417Error7,
    psPDF417Error8
};

// Plain, truncated or micro PDF417.
enum class TpsPDF417Kind : std::uint8_t { pkStandard, pkTruncated, pkMicro };

// Each accessor returns one shared table whose names follow the enumerators of the matching type.
const EnumInfo& barcodeSymbologyInfo();
const EnumInfo& qrEccLevelInfo();
const EnumInfo& qrModeInfo();
const EnumInfo& dataMatrixEncodingInfo();
const EnumInfo& dataMatrixVersionInfo();
const EnumInfo& fnc1InputTypeInfo();
const EnumInfo& fnc1TypeInfo();
const EnumInfo& pdf417ModeInfo();
const EnumInfo& pdf417ErrorCorrectionInfo();
const EnumInfo& pdf417KindInfo();

} // namespace kalvora
