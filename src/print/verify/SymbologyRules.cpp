#include "print/verify/SymbologyRules.h"

#include <array>

namespace kalvora::print {

namespace {

// Quiet zones and least X-dimensions: GS1 General Specifications 5.2.3.4 and 5.12.3 (EAN/UPC at
// 80 % of the nominal 0.330 mm; ITF-14 counts as ITF here and keeps ten modules), ISO/IEC 15417
// (Code 128), 16388 (Code 39), 18004 (QR Code, Micro QR Code), 16022 (Data Matrix), 15438 (PDF417), 24778 (Aztec, no quiet zone).
constexpr std::array<SymbologyRule, 15> rules{{
    {"EAN-13", 11, 7, 0.264, true, "", nullptr},
    {"EAN-8", 7, 7, 0.264, true, "", nullptr},
    {"UPC-A", 9, 9, 0.264, true, "", nullptr},
    {"UPC-E", 9, 7, 0.264, true, "", nullptr},
    {"ITF", 10, 10, 0, true, "", nullptr},
    {"Code128", 10, 10, 0, false, "]C1", nullptr},
    {"Code39", 10, 10, 0, false, "", nullptr},
    {"Code39Ext", 10, 10, 0, false, "", "Code39"},
    {"Code93", 10, 10, 0, false, "", nullptr},
    {"Codabar", 10, 10, 0, false, "", nullptr},
    {"QRCode", 4, 4, 0, false, "]Q3", nullptr},
    {"MicroQRCode", 2, 2, 0, false, "", nullptr},
    {"DataMatrix", 1, 1, 0, false, "]d2", nullptr},
    {"PDF417", 2, 2, 0, false, "", nullptr},
    {"Aztec", 0, 0, 0, false, "", nullptr},
}};

constexpr SymbologyRule fallback{};

} // namespace

const SymbologyRule& symbologyRule(const QString& name)
{
    for (const SymbologyRule& rule : rules)
        if (name == QLatin1String(rule.name))
            return rule;
    return fallback;
}

} // namespace kalvora::print
