#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The settings and the Code 128 encoding of the linear barcode component used by the Code 128
// block. It lays out one module as exactly NarrowBarWidth drawing units, with no snapping and
// no quiet zone. The drawing (bars, text, "Wrong Data Format") is in the drawing layer.
namespace kalvora::encoders {

enum class enumCodaBarChar : std::uint8_t { cbc_A, cbc_B, cbc_C, cbc_D };
enum class enumSupplementType : std::uint8_t { spNone, spSupplement2, spSupplement5 };
enum class enumUPCESystem : std::uint8_t { ustSystem0, ustSystem1 };

// Font of the human-readable line and of the error text; Size in points.
struct TZelvokFont {
    std::string Name = "Arial";
    double Size = 15;
    std::int32_t Style = 0; // 1 bold, 2 italic, 4 underline, 8 strikeout
};

class TZelvok1D {
public:
    std::string Data = "1234"; // UTF-8
    double NarrowBarWidth = 0.07;
    float BarHeight = 1.5f;
    std::uint32_t BarColor = 0xFF000000; // ARGB
    bool ShowText = true;
    TZelvokFont TextFont;
    float Wide2NarrowRatio = 0;
    std::uint32_t BackColor = 0xFFFFFFFF;
    // Settings of symbologies this component does not draw; kept for the caller.
    bool CheckDigit = true, CheckDigitToText = true;
    enumCodaBarChar CodaBarStartChar = enumCodaBarChar::cbc_A;
    enumCodaBarChar CodaBarEndChar = enumCodaBarChar::cbc_A;
    std::string Supplement;
    float SupplementGap = 0.5f;
    enumSupplementType SupplementType = enumSupplementType::spNone;
    enumUPCESystem UPCESystem = enumUPCESystem::ustSystem0;

    // Only Code 128 (number 2, the one the block selects) is provided: the number is kept,
    // and every number draws Code 128.
    void SetBarcodeKind(int kind) { kind_ = kind; }
    int BarcodeKind() const { return kind_; }

    // Data is encodable: no character above 127. An empty Data is valid and makes an empty
    // symbol: nothing is drawn and the width is 0 (we do not draw a start-check-stop symbol
    // that carries no data).
    bool IsValid() const;
    bool IsEmpty() const { return Data.empty(); }
    // The symbol values: start, data and code-set switches, check, stop (106). Empty when
    // Data is empty or invalid.
    std::vector<int> Values() const;
    // Element widths in modules, bar first, one digit per element, for the whole symbol.
    std::string Elements() const;
    // 11 x (values between start and check + 2) + 13; 0 for an empty symbol.
    int ModuleCount() const;
    double SymbolWidth() const { return ModuleCount() * NarrowBarWidth; }

private:
    int kind_ = 11;
};

} // namespace kalvora::encoders
