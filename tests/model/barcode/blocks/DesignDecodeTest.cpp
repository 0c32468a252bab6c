// Designs with one block per symbology, saved as design files and drawn by `Tesmar --png` at
// 300 and 600 dpi: every symbol zxing-cpp reads decodes to the expected text, check digits
// included where the symbology adds them.
#include "DesignSheet.h"

#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "model/barcode/blocks/BarkodPDF417.h"
#include "model/barcode/blocks/Barkod1D.h"
#include "model/barcode/blocks/Dovrin1d.h"
#include "model/barcode/blocks/Gs1Datamatrix.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/barcode/blocks/TYeniQrcode.h"
#include "model/barcode/blocks/qrcode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvora::blocktest {
namespace {

// Saves the sheet once and draws that one file at 300 and 600 dpi, then crops each entry's area
// and decodes it on its own, so a wrong symbol names its own source. A null image stops the whole
// function through ASSERT, so a failure at 300 dpi also skips the 600 dpi pass.
void ExpectEveryBlockDecodes(DesignSheet& sheet, const QString& name)
{
    // Saved before the loop: both resolutions draw the same design file.
    const QString design = sheet.save(name);
    for (const int dpi : {300, 600}) {
        const QImage image = DrawWithTesmar(design, dpi);
        ASSERT_FALSE(image.isNull()) << name.toStdString() << " at " << dpi << " dpi";
        // Entries are in the order the blocks were added; each area already holds the margin the
        // sheet puts around its block.
        for (const DesignSheet::Entry& e : sheet.entries())
            EXPECT_EQ(DecodeArea(image, e.area, dpi), e.expected) << e.source << " at " << dpi << " dpi";
    }
}

// Blocks of a table of cases, a few to a design so that the pictures stay small.
template <class Case, std::size_t N, class Add>
void ExpectCasesDecode(const Case (&cases)[N], const char* name, Add add)
{
    // Blocks per design file; 19 linear cases give designs of 8, 8 and 3, and the 29 pack linear
    // cases give 8, 8, 8 and 5.
    constexpr std::size_t PerDesign = 8;
    for (std::size_t first = 0; first < N; first += PerDesign) {
        // An 80 mm wide sheet; place() widens the paper when a block's bounds and margin reach
        // further.
        DesignSheet sheet(80);
        // The last batch stops at N, so a table whose size is not a multiple of eight still adds
        // each case exactly once.
        for (std::size_t i = first; i < std::min(N, first + PerDesign); ++i)
            add(sheet, cases[i]);
        // One-based batch number in the file name: the second batch of "linear-blocks" is saved as
        // linear-blocks-2.bed.
        ExpectEveryBlockDecodes(sheet, QStringLiteral("%1-%2.bed").arg(QLatin1String(name)).arg(first / PerDesign + 1));
    }
}

// One TYeniBarkod case: the type and value given to the block, the text zxing-cpp must return, and
// the message printed on a mismatch.
struct LinearCase {
    TBarkodtipi type;
    const char* value;
    const char* decoded;
    const char* source;
};

using T = TBarkodtipi;
// Where the decoded text differs from the value, the symbology itself changes it, such as the
// UPC-E zero suppression or the ITF-14 check digit.
const LinearCase linearCases[] = {
    {T::tEAN13, "8690050220521", "8690050220521", "sample value"},
    {T::tEAN13, "40329574", "40329574", "EAN-13 with 8 characters draws EAN-8"},
    {T::tEAN8, "40329574", "40329574", "sample value"},
    {T::tEAN8, "8690050220521", "8690050220521", "EAN-8 with 13 characters draws EAN-13"},
    {T::tCODE128, "Barkod123", "Barkod123", "sample value"},
    {T::tCODE128A, "BARKOD123", "BARKOD123", "sample value"},
    {T::tCODE128B, "barkod123", "barkod123", "sample value"},
    {T::tCODE128C, "40329574", "40329574", "sample value"},
    {T::tCODE39, "40329574", "40329574", "sample value, no check character"},
    {T::tCODE39EXT, "Kalvora42", "Kalvora42", "full ASCII"},
    {T::tCODE93, "40329574", "40329574", "sample value (C and K removed by the reader)"},
    {T::tCODE93EXT, "Kalvora42", "Kalvora42", "full ASCII"},
    {T::tCODABAR, "A40156B", "A40156B", "sample value with start and stop"},
    {T::tINTERLEAVED2OF5, "12345670", "12345670", "sample value"},
    {T::tUPCA, "042100005264", "042100005264", "sample value"},
    {T::tUPCE, "042100005264", "04252614", "UPC-A 0 42100 00526 4 zero-suppressed"},
    {T::tITF14, "8690050220521", "86900502205210", "13 digits get the GS1 check digit 0"},
    {T::tJAN8, "49123456", "49123456", "sample value"},
    {T::tJAN13, "4990050220526", "4990050220526", "sample value"},
};

TEST(DesignDecodeTest, EveryLinearBlockType)
{
    // Each case gets a 62 x 18 mm block; the sheet checks it against the decoded text, not the
    // value.
    ExpectCasesDecode(linearCases, "linear-blocks", [](DesignSheet& sheet, const LinearCase& c) {
        auto& block = sheet.add<TYeniBarkod>(62, 18, c.decoded, c.source);
        block.Tipi = c.type;
        block.EkranVeriText = QString::fromLatin1(c.value);
    });
}

// One Barkod1D case; square and checkDigit default so that most rows give only four fields.
struct PackCase {
    TpsBarcodeSymbology type;
    const char* value;
    const char* decoded;
    const char* source;
    // True picks a 22 mm wide block instead of 62 mm, for the matrix symbologies.
    bool square = false;
    // The two rows that turn this off expect no character added to the value.
    bool checkDigit = true; // OtocheckDigit
};

using S = TpsBarcodeSymbology;
const PackCase packLinearCases[] = {
    {S::bcEan13, "8690123412341", "8690123412341", "sample value"},
    {S::bcEan13, "40329574", "40329574", "EAN-13 with 8 characters draws EAN-8"},
    {S::bcEan8, "40329574", "40329574", "EAN-8"},
    {S::bcEan8, "8690123412341", "8690123412341", "EAN-8 with 13 characters draws EAN-13"},
    {S::bcJAN8, "49123456", "49123456", "JAN prefix 49"},
    {S::bcJAN13, "4990050220526", "4990050220526", "JAN prefix 49"},
    {S::bcUPCA, "04210000526", "042100005264", "check digit added (ISO/IEC 15420)"},
    {S::bcUPCE0, "0425261", "04252614", "number system 0, check digit added"},
    {S::bcUPCE1, "1425261", "14252611", "number system 1, check digit added"},
    {S::bcISBN, "9789750802942", "9789750802942", "ISBN-13 as EAN-13"},
    {S::bcISSN, "977123456700", "9771234567003", "ISSN as EAN-13 prefix 977"},
    {S::bcISMN, "979012345678", "9790123456785", "ISMN as EAN-13 prefix 979-0"},
    {S::bcCode128, "Barkod123", "Barkod123", "Code 128"},
    {S::bcUccEan128, "(01)08690123412341", "0108690123412341", "GS1-128 element string"},
    {S::bcSSCC, "37610425002123456", "00376104250021234569", "SSCC: AI 00 and check digit"},
    {S::bcCode39Standard, "KALVORA-42", "KALVORA-42D", "Code 39, mod 43 check character D (sum 185)"},
    {S::bcCode39Standard, "KALVORA-42", "KALVORA-42", "Code 39 without check character", false, false},
    {S::bcCode39Full, "Kalvora42", "Kalvora428", "Full ASCII Code 39, mod 43 over the pairs (sum 395)"},
    {S::bcPZN, "123456", "-01234562", "PZN: Code 39 with '-' and check digit"},
    {S::bcCode93Standard, "KALVORA42", "KALVORA42", "Code 93 (C and K removed by the reader)"},
    {S::bcCode93Full, "Kalvora42", "Kalvora42", "Full ASCII Code 93"},
    {S::bcCodabar, "A40156B", "A40156B", "Codabar with start and stop"},
    {S::bcABCCodabar, "A40156B", "A40156B", "ABC Codabar"},
    {S::bcCodabarMonarch, "A40156B", "A40156B", "Monarch Codabar"},
    {S::bc25Interleaved, "12345670", "0123456708", "Interleaved 2 of 5: check digit 8, a leading 0 for even length"},
    {S::bc25Interleaved, "12345670", "12345670", "Interleaved 2 of 5 without check digit", false, false},
    {S::bcITF, "1234567890123", "12345678901231", "ITF-14 with check digit and bearer bars"},
    {S::bcUPCShipping, "1234567890123", "12345678901231", "shipping container symbol as ITF-14"},
    {S::bcSCC14, "1234567890123", "12345678901231", "SCC-14 as ITF-14"},
};

// Matrix symbologies drawn by the same Barkod1D block; all but PDF417 are square.
const PackCase packMatrixCases[] = {
    {S::bcPDF417, "Kalvora PDF417", "Kalvora PDF417", "PDF417 through libzint"},
    {S::bcDataMatrix, "Kalvora", "Kalvora", "Data Matrix through libzint", true},
    {S::bcQRCode, "Kalvora", "Kalvora", "QR Code through libzint", true},
    {S::bcAztec, "Kalvora", "Kalvora", "Aztec through libzint", true},
};

TEST(DesignDecodeTest, EveryLinearPackSymbology)
{
    ExpectCasesDecode(packLinearCases, "pack-linear-blocks", [](DesignSheet& sheet, const PackCase& c) {
        auto& block = sheet.add<Barkod1D>(62, 20, c.decoded, c.source);
        block.Tip = c.type;
        // Set on every block, so rows without the flag run with the check digit on.
        block.OtocheckDigit = c.checkDigit;
        block.EkranVeriText = QString::fromLatin1(c.value);
    });
}

// One design of ten blocks with no batching: four Barkod1D matrix cases, then one block of each
// other matrix class and Dovrin1d.
TEST(DesignDecodeTest, EveryMatrixPackSymbologyAndMatrixBlock)
{
    DesignSheet sheet(80);
    for (const PackCase& c : packMatrixCases) {
        auto& block = sheet.add<Barkod1D>(c.square ? 22 : 62, 22, c.decoded, c.source);
        block.Tip = c.type;
        block.EkranVeriText = QString::fromLatin1(c.value);
    }
    // No value is set on these blocks, so each must decode to what its constructor puts in.
    sheet.add<qrcode>(22, 22, "Kalvora", "pack QR block, constructor value");
    sheet.add<Gs1Datamatrix>(22, 22, "0108680364066519", "GS1 Data Matrix block, constructor value");
    sheet.add<BarkodPDF417>(62, 22, "Kalvora", "PDF417 block, constructor value");
    sheet.add<TYeniQrcode>(22, 22, "https://example.com", "QR block, constructor value");
    sheet.add<BarkodDatamatrix>(22, 22, "Kalvora", "Data Matrix block, constructor value");
    sheet.add<Dovrin1d>(55, 15, "869012341234", "Code 128 component block, constructor value");
    ExpectEveryBlockDecodes(sheet, QStringLiteral("matrix-blocks.bed"));
}

// Every class turned: the symbol turns with the block and still decodes.
TEST(DesignDecodeTest, RotatedBlocksDecode)
{
    // Angles include 30 and 45 degrees as well as right angles; place() moves each turned block so
    // its turned bounds start at the margin.
    DesignSheet sheet(80);
    // add() returns the block itself, so its value can be set in the same statement.
    sheet.add<TYeniBarkod>(62, 18, "Barkod123", "linear block turned 90", 90).EkranVeriText =
        QStringLiteral("Barkod123");
    // Only the symbology is set; the value comes from the Barkod1D constructor.
    sheet.add<Barkod1D>(62, 20, "8690123412341", "pack linear block turned 180", 180).Tip = S::bcEan13;
    sheet.add<TYeniQrcode>(22, 22, "https://example.com", "QR block turned 30", 30);
    sheet.add<BarkodDatamatrix>(22, 22, "Kalvora", "Data Matrix block turned 270", 270);
    sheet.add<Dovrin1d>(55, 15, "869012341234", "Code 128 component turned 90", 90);
    sheet.add<qrcode>(22, 22, "Kalvora", "pack QR block turned 45", 45);
    sheet.add<Gs1Datamatrix>(22, 22, "0108680364066519", "GS1 Data Matrix turned 90", 90);
    sheet.add<BarkodPDF417>(62, 22, "Kalvora", "PDF417 block turned 90", 90);
    ExpectEveryBlockDecodes(sheet, QStringLiteral("rotated-blocks.bed"));
}

} // namespace
} // namespace kalvora::blocktest
