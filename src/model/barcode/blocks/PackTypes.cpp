/*
 * Builds, for each enumeration declared in PackTypes.h, one EnumInfo that pairs the type's name
 * with its value names. Each accessor keeps a constexpr array of string_views and a function-local
 * static EnumInfo built from it on the first call. Every later call returns that same object, and
 * C++ makes the first initialisation thread-safe. Each array lists the names in the order of the
 * enumerators, so the i-th name belongs to the value whose underlying number is i. Adding,
 * removing or reordering an enumerator therefore needs the same change here.
 */
#include "model/barcode/blocks/PackTypes.h"

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

// The names of TpsBarcodeSymbology, used wherever a symbology is stored or read by name.
const EnumInfo& barcodeSymbologyInfo()
{
    // There are 55 names, bcNone first and bcAztec last, matching the 55 enumerators. Class
    // template argument deduction makes this a std::array of std::string_view, sized by the list.
    static constexpr std::array names{"bcNone"sv,
                                      "bcEan8"sv,
                                      "bcEan13"sv,
                                      "bcCodabar"sv,
                                      "bcCode39Standard"sv,
                                      "bcCode39Full"sv,
                                      "bcCode93Standard"sv,
                                      "bcCode93Full"sv,
                                      "bcCode128"sv,
                                      "bcABCCodabar"sv,
                                      "bc25Datalogic"sv,
                                      "bc25Interleaved"sv,
                                      "bc25Matrix"sv,
                                      "bc25Industrial"sv,
                                      "bc25IATA"sv,
                                      "bc25Invert"sv,
                                      "bcITF"sv,
                                      "bcISBN"sv,
                                      "bcISSN"sv,
                                      "bcISMN"sv,
                                      "bcUPCA"sv,
                                      "bcUPCE0"sv,
                                      "bcUPCE1"sv,
                                      "bcUPCShipping"sv,
                                      "bcSCC14"sv,
                                      "bcJAN8"sv,
                                      "bcJAN13"sv,
                                      "bcMSIPlessey"sv,
                                      "bcPostNet"sv,
                                      "bcPlanet"sv,
                                      "bcRoyalMail"sv,
                                      "bc4State"sv,
                                      "bcDutch4StatePostal"sv,
                                      "bcSwissPostal"sv,
                                      "bcSingapore4StatePostalCode"sv,
                                      "bcPostBar"sv,
                                      "bcPostbarCPC4State"sv,
                                      "bcOPC"sv,
                                      "bcUccEan128"sv,
                                      "bc25Coop"sv,
                                      "bcCode11"sv,
                                      "bcPZN"sv,
                                      "bcPDF417"sv,
                                      "bcCodablockF"sv,
                                      "bcSSCC"sv,
                                      "bcSISAC"sv,
                                      "bcCode16K"sv,
                                      "bcCodabarMonarch"sv,
                                      "bcFim"sv,
                                      "bcTelepen"sv,
                                      "bcIntelligentMail"sv,
                                      "bcAustraliaPost"sv,
                                      "bcDataMatrix"sv,
                                      "bcQRCode"sv,
                                      "bcAztec"sv};
    // Built once, from the type's stored name and the table above. Callers hold the returned
    // reference, so it has to outlive every call, which a function-local static does.
    static const EnumInfo info{"TpsBarcodeSymbology", names};
    return info;
}

// The error-correction levels of a pack QR Code.
const EnumInfo& qrEccLevelInfo()
{
    // The four names run L, M, Q, H, the order that qrcode's cast to the encoder's level depends
    // on.
    static constexpr std::array names{"QrEccLevelL"sv, "QrEccLevelM"sv, "QrEccLevelQ"sv, "QrEccLevelH"sv};
    static const EnumInfo info{"TpsQrEccLevel", names};
    return info;
}

// The data modes of a pack QR Code.
const EnumInfo& qrModeInfo()
{
    // The five names follow TpsQrMode, with automatic selection first.
    static constexpr std::array names{"QrAutomatic"sv, "QrNumeric"sv, "QrAlphanumeric"sv, "QrBytes"sv, "QrKanji"sv};
    static const EnumInfo info{"TpsQrMode", names};
    return info;
}

// The Data Matrix encodation schemes.
const EnumInfo& dataMatrixEncodingInfo()
{
    // Seven names, with automatic first, in the order of TpsDataMatrixEncoding.
    static constexpr std::array names{"dmeAutomatic"sv, "dmeASCII"sv, "dmeBinary"sv, "dmeEDIFACT"sv,
                                      "dmeText"sv,      "dmeX12"sv,   "dmeC40"sv};
    static const EnumInfo info{"TpsDataMatrixEncoding", names};
    return info;
}

// The Data Matrix symbol sizes.
const EnumInfo& dataMatrixVersionInfo()
{
    // Thirty-one names: automatic, the 24 square sizes and then the six rectangular ones. The
    // spellings ps104x104 and psDm16x48 match their enumerators and are the stored names as
    // written.
    static constexpr std::array names{
        "psDMAutomatic"sv, "psDM10x10"sv, "psDM12x12"sv, "psDM14x14"sv, "psDM16x16"sv,   "psDM18x18"sv,
        "psDM20x20"sv,     "psDM22x22"sv, "psDM24x24"sv, "psDM26x26"sv, "psDM32x32"sv,   "psDM36x36"sv,
        "psDM40x40"sv,     "psDM44x44"sv, "psDM48x48"sv, "psDM52x52"sv, "psDM64x64"sv,   "psDM72x72"sv,
        "psDM80x80"sv,     "psDM88x88"sv, "psDM96x96"sv, "ps104x104"sv, "psDM120x120"sv, "psDM132x132"sv,
        "psDM144x144"sv,   "psDM8x18"sv,  "psDM8x32"sv,  "psDM12x26"sv, "psDM12x36"sv,   "psDM16x36"sv,
        "psDm16x48"sv};
    // The stored type name, which names the enumeration when a design is written or read.
    static const EnumInfo info{"TpsDataMatrixVersion", names};
    return info;
}

// How GS1 separators are written in the entered data.
const EnumInfo& fnc1InputTypeInfo()
{
    // Four names in the order of TpsFNC1InputType.
    static constexpr std::array names{"gs1Separators"sv, "gs1Percent"sv, "gs1Classic"sv, "gs1Tilde"sv};
    static const EnumInfo info{"TpsFNC1InputType", names};
    return info;
}

// Where an FNC1 character is placed.
const EnumInfo& fnc1TypeInfo()
{
    // Four names, from none to GS1, in the order of TpsFNC1Type.
    static constexpr std::array names{"fnc1None"sv, "fnc1FirstPosition"sv, "fnc1SecondPosition"sv, "fnc1GS1"sv};
    static const EnumInfo info{"TpsFNC1Type", names};
    return info;
}

// The PDF417 compaction modes.
const EnumInfo& pdf417ModeInfo()
{
    // Five names, ending with automatic compaction, in the order of TpsPDF417Mode.
    static constexpr std::array names{"psPDF417Alphanumeric"sv, "psPDF417Binary"sv, "psPDF417BinaryHex"sv,
                                      "psPDF417Numeric"sv, "psPDF417AutoCode"sv};
    static const EnumInfo info{"TpsPDF417Mode", names};
    return info;
}

// The PDF417 error-correction settings.
const EnumInfo& pdf417ErrorCorrectionInfo()
{
    // Ten names: automatic, then levels 0 to 8.
    static constexpr std::array names{"psPDF417AutoEC"sv, "psPDF417Error0"sv, "psPDF417Error1"sv, "psPDF417Error2"sv,
                                      "psPDF417Error3"sv, "psPDF417Error4"sv, "psPDF417Error5"sv, "psPDF417Error6"sv,
                                      "psPDF417Error7"sv, "psPDF417Error8"sv};
    static const EnumInfo info{"TpsPDF417ErrorCorrection", names};
    return info;
}

// The PDF417 variants: standard, truncated and micro.
const EnumInfo& pdf417KindInfo()
{
    // Three names in the order of TpsPDF417Kind.
    static constexpr std::array names{"pkStandard"sv, "pkTruncated"sv, "pkMicro"sv};
    static const EnumInfo info{"TpsPDF417Kind", names};
    return info;
}

} // namespace kalvora
