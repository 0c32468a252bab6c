// Barcode verification of one label: every bad case stops the label with its message, every
// good case passes without a problem that stops.

#include "print/verify/LabelVerifier.h"
#include "print/verify/VerifyMessages.h"

#include "LabelDocument.h"
#include "model/barcode/blocks/Barkod1D.h"
#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "model/barcode/blocks/BarkodPDF417.h"
#include "model/barcode/blocks/Dovrin1d.h"
#include "model/barcode/blocks/Gs1Datamatrix.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/barcode/blocks/TYeniQrcode.h"
#include "model/document/TextBlock.h"
#include "print/RunScope.h"

#include <gtest/gtest.h>

#include <functional>

namespace kalvora::print {
namespace {

// Adds a block over (left, top, width, height) millimetres showing `value`.
template <class B> B& add(BlockDocument& document, const QString& value, QRectF box)
{
    // Every block is named B1, the name the expected stop messages quote.
    auto owned = std::make_unique<B>();
    B& block = *owned;
    block.EkranVeriText = value;
    block.setBlockName(QStringLiteral("B1"));
    document.root().AddBlock(std::move(owned));
    block.SetBounds(box.left(), box.top(), box.width(), box.height(), 0, false);
    return block;
}

TYeniBarkod& addLinear(BlockDocument& document, TBarkodtipi type, const QString& value, QRectF box)
{
    TYeniBarkod& block = add<TYeniBarkod>(document, value, box);
    block.Tipi = type;
    // Human-readable text is turned off so the block draws the symbol alone.
    block.YaziGoster = false;
    return block;
}

// A symbol drawn by libzint, without its human-readable text.
Barkod1D& addZint(BlockDocument& document, TpsBarcodeSymbology type, const QString& value, QRectF box)
{
    Barkod1D& block = add<Barkod1D>(document, value, box);
    block.Tip = type;
    block.YaziGoster = false;
    return block;
}

BarkodPDF417& addPdf417(BlockDocument& document, const QString& value, QRectF box, TpsPDF417Kind kind)
{
    BarkodPDF417& block = add<BarkodPDF417>(document, value, box);
    block.Kind = kind;
    return block;
}

// A GS1 Data Matrix: FNC1 first, element strings written with parentheses (the block's defaults).
void addGs1(BlockDocument& document, const QString& value)
{
    // Every GS1 case uses the same 20 x 20 mm square at (5, 5).
    add<Gs1Datamatrix>(document, value, QRectF(5, 5, 20, 20));
}

// dpi is the printer's resolution on both axes; build adds the case's blocks to a fresh label
// document.
struct Case {
    const char* name;
    int dpi;
    std::function<void(BlockDocument&)> build;
    QString rule;       // the rule of the problem that stops; empty: none stops
    const char* source; // where the expected answer comes from
};

std::vector<VerifyProblem> verify(const Case& c)
{
    auto document = testing::labelDocument();
    c.build(*document);
    // Resolution is set on the paper before LinkBlocksToPaper, and the verifier gets the same
    // value on both axes, so the blocks and the checks see one dpi.
    document->Paper().setDpiX(c.dpi);
    document->Paper().setDpiY(c.dpi);
    LinkBlocksToPaper(*document);
    LabelVerifier verifier({double(c.dpi), double(c.dpi)});
    // 17 is the record number the messages name, as in "kayıt 17".
    return verifier.check(*document, 1, 17);
}

QString rule(const char16_t* text)
{
    // The message templates are UTF-16 literals; this turns them into QStrings for arg() and for
    // comparison.
    return QString::fromUtf16(text);
}

class VerifyCase : public ::testing::TestWithParam<Case> {};

TEST_P(VerifyCase, StopsWithItsMessageOrPasses)
{
    const Case& c = GetParam();
    std::vector<QString> stopping;
    // Gathers the text of each problem that stops, and requires that no problem reports a missing
    // reader, since every symbology in this table is one the reader takes.
    for (const VerifyProblem& p : verify(c)) {
        if (p.stops)
            stopping.push_back(p.text());
        EXPECT_NE(p.rule, rule(NoReaderRule)) << "the reader takes this symbology";
    }
    // A case with no rule passes when nothing stops; warnings may still be present.
    if (c.rule.isEmpty()) {
        EXPECT_TRUE(stopping.empty()) << stopping.front().toStdString();
        return;
    }
    ASSERT_FALSE(stopping.empty()) << c.source;
    // Only the first stopping problem is compared, in full: the prefix with block name and record,
    // then the rule filled with the case's values.
    EXPECT_EQ(stopping.front().toStdString(), (QStringLiteral("Barkod \"B1\", kayıt 17: ") + c.rule).toStdString())
        << c.source;
}

// Rule arguments follow the template's order, e.g. Gs1CheckDigitRule gets the AI 01, the check
// digit given (8) and the one computed (3).
const Case Cases[] = {
    {"Gs1WrongCheckDigit", 600, [](BlockDocument& d) { addGs1(d, QStringLiteral("(01)09501101530008(10)AB12")); },
     rule(Gs1CheckDigitRule).arg(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("3")),
     "GS1 General Specifications 7.9.1: GTIN-13 9501101530003, so 0950110153000 takes check digit 3"},
    {"ValueNotEncodable", 600,
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tEAN13, QStringLiteral("86900A022052"), {20, 5, 40, 20});
     },
     rule(NotEncodableRule).arg(QStringLiteral("Değer sayısal olmalıdır")), "EAN-13 carries digits only"},
    {"OneDotModuleAt203Dpi", 203,
     [](BlockDocument& d) {
         // 20 mm at 203 dpi is about 159.8 dots for 145 modules, about 1.1 dots a module, so each
         // module gets one dot.
         addLinear(d, TBarkodtipi::tCODE128, QStringLiteral("KALVORA-1234"), {20, 5, 20, 20});
     },
     rule(ModuleDotsRule).arg(QStringLiteral("1")), "145 modules in 20 mm at 203 dpi: one dot a module"},
    {"Ean13BelowLeastSize", 300,
     [](BlockDocument& d) {
         // 30 mm at 300 dpi is about 354 dots for 95 modules, 3 whole dots a module; 3 x 25.4 /
         // 300 = 0.254 mm is under the 0.264 mm least size, and the message writes decimals with a
         // comma.
         addLinear(d, TBarkodtipi::tEAN13, QStringLiteral("869005022052"), {20, 5, 30, 20});
     },
     rule(MinimumModuleRule).arg(QStringLiteral("0,254"), QStringLiteral("EAN-13"), QStringLiteral("0,264")),
     "GS1 General Specifications 5.2.3.4: EAN-13 X at least 0.264 mm (80 %); 3 dots at 300 dpi are 0.254 mm"},
    {"QuietZoneCoveredByText", 600,
     [](BlockDocument& d) {
         // The 2 x 5 mm text block at x 26 lies 1 mm inside the barcode's left edge at x 25, over
         // the area the case takes as the quiet zone.
         addLinear(d, TBarkodtipi::tEAN13, QStringLiteral("869005022052"), {25, 5, 40, 20});
         TextBlock& text = add<TextBlock>(d, {}, QRectF(26, 10, 2, 5));
         text.Text = QStringLiteral("Fiyat");
         text.setBlockName(QStringLiteral("Fiyat"));
     },
     rule(QuietZoneCoveredRule).arg(QStringLiteral("Fiyat")),
     "GS1 General Specifications 5.2.3.4: eleven modules left of an EAN-13"},
    {"Code128ComponentNotEncodable", 300,
     [](BlockDocument& d) {
         // "Ağırlık" has letters outside ASCII; the expected message passes on the encoder's own
         // words.
         add<Dovrin1d>(d, QStringLiteral("Ağırlık"), {10, 5, 60, 15});
     },
     rule(NotEncodableRule).arg(QStringLiteral("Wrong Data Format")), "Code 128 carries ASCII only (ISO/IEC 15417)"},
    {"GoodEan13",
     600,
     [](BlockDocument& d) {
         // Good cases carry an empty rule: nothing may stop, though warnings may appear.
         addLinear(d, TBarkodtipi::tEAN13, QStringLiteral("869005022052"), {20, 5, 40, 20});
     },
     {},
     "check digit added by the symbology"},
    {"GoodCode128",
     300,
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tCODE128, QStringLiteral("Kalvora-128"), {15, 5, 50, 20});
     },
     {},
     "ISO/IEC 15417"},
    {"GoodCode128Component",
     300,
     [](BlockDocument& d) {
         add<Dovrin1d>(d, QStringLiteral("KALVORA-42"), {10, 5, 60, 15});
     },
     {},
     "ISO/IEC 15417"},
    {"GoodQrCode",
     300,
     [](BlockDocument& d) {
         add<TYeniQrcode>(d, QStringLiteral("KALVORA 12345"), {5, 5, 25, 25});
     },
     {},
     "ISO/IEC 18004"},
    {"GoodDataMatrix",
     300,
     [](BlockDocument& d) {
         add<BarkodDatamatrix>(d, QStringLiteral("DM-0042"), {5, 5, 20, 20});
     },
     {},
     "ISO/IEC 16022"},
    {"GoodGs1DataMatrix",
     600,
     [](BlockDocument& d) { addGs1(d, QStringLiteral("(01)09501101530003(10)AB12")); },
     {},
     "GS1 General Specifications 7.9.1; ]d2 announces GS1 data"},
    {"Code39NotEncodable", 300,
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tCODE39, QStringLiteral("KALVORA_1"), {15, 5, 60, 20});
     },
     rule(NotEncodableRule).arg(QStringLiteral("Geçersiz değer")), "ISO/IEC 16388: Code 39 has no underscore"},
    {"ZintCode39WithCheckCharacter",
     300,
     [](BlockDocument& d) {
         addZint(d, TpsBarcodeSymbology::bcCode39Standard, QStringLiteral("KALVORA-39"), {15, 5, 60, 20});
     },
     {},
     "zint BARCODE_CODE39 with option_2 1 appends the modulo 43 check character"},
    {"ZintCode39NotEncodable", 300,
     [](BlockDocument& d) {
         // zint's error text is carried into the message unchanged.
         addZint(d, TpsBarcodeSymbology::bcCode39Standard, QStringLiteral("KALVORA_1"), {15, 5, 60, 20});
     },
     rule(NotEncodableRule)
         .arg(QStringLiteral("Error 324: Invalid character in data (alphanumerics, space and \"-.$/+%\" only)")),
     "zint 2.11 BARCODE_CODE39 refuses characters outside Code 39"},
    {"ZintEan13OneDotModule", 203,
     [](BlockDocument& d) {
         // 12 mm at 203 dpi is about 95.9 dots for EAN-13's 95 modules, one dot a module.
         addZint(d, TpsBarcodeSymbology::bcEan13, QStringLiteral("869005022052"), {20, 5, 12, 20});
     },
     rule(ModuleDotsRule).arg(QStringLiteral("1")),
     "zint BARCODE_EANX: 95 modules in 12 mm at 203 dpi, one dot a module"},
    {"ZintGs1128WrongCheckDigit", 300,
     [](BlockDocument& d) {
         addZint(d, TpsBarcodeSymbology::bcUccEan128, QStringLiteral("(01)09501101530008(10)AB12"), {10, 5, 70, 20});
     },
     rule(Gs1CheckDigitRule).arg(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("3")),
     "GS1 General Specifications 7.9.1, the data zint BARCODE_GS1_128 is given"},
    {"Pdf417NarrowerThanADotAModule", 203,
     [](BlockDocument& d) {
         // 12 mm at 203 dpi is about 96 dots, fewer than the 120 modules of 3 data columns, so the
         // bare rule, which takes no argument, stops the label.
         addPdf417(d, QStringLiteral("KALVORA PDF417 0042"), {10, 5, 12, 20}, TpsPDF417Kind::pkStandard);
     },
     rule(NotEncodableBareRule),
     "ISO/IEC 15438: 3 data columns are 120 modules, more than the 96 dots of 12 mm at 203 dpi"},
    {"GoodCode39",
     300,
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tCODE39, QStringLiteral("KALVORA-39"), {15, 5, 60, 20});
     },
     {},
     "ISO/IEC 16388"},
    {"GoodZintEan13",
     300,
     [](BlockDocument& d) {
         addZint(d, TpsBarcodeSymbology::bcEan13, QStringLiteral("869005022052"), {20, 5, 40, 20});
     },
     {},
     "zint BARCODE_EANX adds the check digit 8690050220523"},
    {"GoodZintGs1128",
     300,
     [](BlockDocument& d) {
         addZint(d, TpsBarcodeSymbology::bcUccEan128, QStringLiteral("(01)09501101530003(10)AB12"), {10, 5, 70, 20});
     },
     {},
     "zint BARCODE_GS1_128; ]C1 announces GS1 data"},
    {"GoodPdf417",
     300,
     [](BlockDocument& d) {
         addPdf417(d, QStringLiteral("KALVORA PDF417 0042"), {10, 5, 40, 20}, TpsPDF417Kind::pkStandard);
     },
     {},
     "ISO/IEC 15438"},
    {"GoodZintPdf417",
     300,
     [](BlockDocument& d) {
         addZint(d, TpsBarcodeSymbology::bcPDF417, QStringLiteral("KALVORA PDF417 0042"), {10, 5, 50, 20});
     },
     {},
     "zint BARCODE_PDF417"},
};

// Each instance is named by its case's name field, so a failure names its row.
INSTANTIATE_TEST_SUITE_P(Table, VerifyCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A QR Code whose modules fall on fractional printer dots is printed with a warning.
TEST(VerifyCase, WarningsDoNotStop)
{
    const Case c{"FractionalQr",
                 203,
                 [](BlockDocument& d) {
                     // 23.3 mm at 203 dpi is about 186.2 dots, so the QR modules cannot each take
                     // a whole number of dots.
                     add<TYeniQrcode>(d, QStringLiteral("KALVORA"), {5, 5, 23.3, 23.3});
                 },
                 {},
                 ""};
    const auto problems = verify(c);
    // Only the first problem is looked at: it must not stop, and its text must start with the
    // warning prefix.
    ASSERT_FALSE(problems.empty());
    EXPECT_FALSE(problems.front().stops);
    EXPECT_TRUE(problems.front().text().startsWith(QString::fromUtf16(VerifyWarningPrefix)));
}

struct Unread {
    const char* name;
    std::function<void(BlockDocument&)> build;
};

class UnreadCase : public ::testing::TestWithParam<Unread> {};

// A symbology no reader here takes prints with a warning that says so, and nothing stops.
TEST_P(UnreadCase, WarnsAndPrints)
{
    // Unread symbologies are checked at 300 dpi with no expected rule; build comes from the table
    // row.
    const Case c{GetParam().name, 300, GetParam().build, {}, ""};
    bool warned = false;
    // Every problem must be a warning, and at least one must be the no-reader rule.
    for (const VerifyProblem& p : verify(c)) {
        EXPECT_FALSE(p.stops) << p.text().toStdString();
        warned = warned || p.rule == rule(NoReaderRule);
    }
    EXPECT_TRUE(warned);
}

// The rows cover PDF417, TYeniBarkod and Barkod1D blocks.
const Unread UnreadCases[] = {
    {"MicroPdf417",
     [](BlockDocument& d) {
         addPdf417(d, QStringLiteral("KALVORA"), {10, 5, 40, 20}, TpsPDF417Kind::pkMicro);
     }},
    {"Code11",
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tCODE11, QStringLiteral("123-45"), {15, 5, 60, 20});
     }},
    {"Standard2of5",
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tSTANDARD2OF5, QStringLiteral("123456"), {15, 5, 60, 20});
     }},
    {"UpcAddOn",
     [](BlockDocument& d) {
         addLinear(d, TBarkodtipi::tUPC5Digits, QStringLiteral("52495"), {15, 5, 30, 20});
     }},
    {"ZintCode11",
     [](BlockDocument& d) {
         addZint(d, TpsBarcodeSymbology::bcCode11, QStringLiteral("123-45"), {15, 5, 60, 20});
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, UnreadCase, ::testing::ValuesIn(UnreadCases),
                         [](const ::testing::TestParamInfo<Unread>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::print
