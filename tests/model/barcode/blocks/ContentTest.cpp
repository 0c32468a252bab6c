// What each barcode class encodes, by its content flags: while designing, and during a run
// from the current record.
#include "BlockRender.h"

#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "model/barcode/blocks/BarkodPDF417.h"
#include "model/barcode/blocks/Barkod1D.h"
#include "model/barcode/blocks/Dovrin1d.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/barcode/blocks/TYeniQrcode.h"
#include "model/barcode/blocks/qrcode.h"
#include "script/ScriptContext.h"

#include <gtest/gtest.h>

#include <functional>

namespace kalvora::blocktest {
namespace {

using AddBlock = std::function<Block&(TestLabel&)>;

// Linear symbols get a 60 by 20 box at (5, 5), in the label's default millimetres.
template <class T> AddBlock linearSized()
{
    return [](TestLabel& label) -> Block& { return label.add<T>(5, 5, 60, 20); };
}

// Two-dimensional symbols get a 20 by 20 box, so square symbols are not stretched.
template <class T> AddBlock squareSized()
{
    return [](TestLabel& label) -> Block& { return label.add<T>(5, 5, 20, 20); };
}

// The three flags select the content source: a data field, a script expression or fixed text. The
// expected value is the decoded text, and the source note labels a failure.
struct ContentCase {
    const char* blockClass;
    AddBlock add;
    bool dataVeri, script, ekranVeri;
    const char* expected;
    const char* source;
};

// Expected texts while designing, with no record to read from. Classes differ in showing the
// sample, the field's name, the expression or a placeholder, and fixed text overrides a field
// where both flags are set.
const ContentCase designCases[] = {
    {"TYeniBarkod", linearSized<TYeniBarkod>(), true, false, false, "Ornek42", "a field shows the sample"},
    {"TYeniBarkod", linearSized<TYeniBarkod>(), false, true, false, "SAYAC1", "an expression shows itself"},
    {"TYeniQrcode", squareSized<TYeniQrcode>(), true, false, false, "Ornek42", "a field shows the sample"},
    {"BarkodDatamatrix", squareSized<BarkodDatamatrix>(), true, false, false, "DATA.STOKKODU",
     "a field shows its name"},
    {"BarkodDatamatrix", squareSized<BarkodDatamatrix>(), true, false, true, "Ornek42", "the fixed text wins"},
    {"Dovrin1d", linearSized<Dovrin1d>(), true, false, false, "QRCODE", "a field shows the placeholder"},
    {"Dovrin1d", linearSized<Dovrin1d>(), false, true, false, "QRCODE", "an expression shows the placeholder"},
    {"Barkod1D", linearSized<Barkod1D>(), true, false, false, "Ornek42", "a field shows the sample"},
    {"Barkod1D", linearSized<Barkod1D>(), false, true, false, "Ornek42", "an expression shows the sample"},
    {"qrcode", squareSized<qrcode>(), true, false, false, "DATA.STOKKODU", "a field shows its name"},
    {"qrcode", squareSized<qrcode>(), false, true, false, "SAYAC1", "an expression shows itself"},
    {"BarkodPDF417", linearSized<BarkodPDF417>(), true, false, false, "DATA.STOKKODU", "a field shows its name"},
};

// All three texts are set on every block and only the flags vary, so the decoded text shows which
// source the block used.
void SetContent(Block& block, const ContentCase& c)
{
    block.DataVeri = c.dataVeri;
    block.Script = c.script;
    block.EkranVeri = c.ekranVeri;
    block.EkranVeriText = QStringLiteral("Ornek42");
    block.ScriptText = QStringLiteral("SAYAC1");
    block.DataVeriText = QStringLiteral("STOKKODU");
}

TEST(ContentTest, WhileDesigning)
{
    for (const ContentCase& c : designCases) {
        // A new 90 by 35 mm label at 300 dpi for each case, so no block from an earlier case
        // shares the image.
        TestLabel label(90, 35, 300);
        SetContent(c.add(label), c);
        EXPECT_EQ(Decode(label.render()), c.expected) << c.blockClass << ": " << c.source;
    }
}

// A record that knows only STOKKODU (matched case-insensitively) and gives its text "ABC-0042";
// any other name has no value.
class OneRecord : public script::ScriptRecord {
public:
    std::optional<script::FieldValue> field(QStringView name) const override
    {
        if (name.compare(QStringLiteral("STOKKODU"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return script::FieldValue{script::Value(), QStringLiteral("ABC-0042")};
    }
    qint64 recordNo() const override { return 1; }
};

const ContentCase runCases[] = {
    {"TYeniBarkod", linearSized<TYeniBarkod>(), true, false, false, "ABC-0042", "the record's field"},
    {"TYeniQrcode", squareSized<TYeniQrcode>(), true, false, false, "ABC-0042", "the record's field"},
    {"BarkodDatamatrix", squareSized<BarkodDatamatrix>(), true, false, false, "ABC-0042", "the record's field"},
    {"Dovrin1d", linearSized<Dovrin1d>(), true, false, false, "ABC-0042", "the record's field"},
    {"Barkod1D", linearSized<Barkod1D>(), true, false, false, "ABC-0042", "the record's field"},
    {"qrcode", squareSized<qrcode>(), true, false, false, "ABC-0042", "the record's field"},
    {"BarkodPDF417", linearSized<BarkodPDF417>(), true, false, false, "ABC-0042", "the record's field"},
    {"qrcode", squareSized<qrcode>(), true, false, true, "Ornek42", "the fixed text wins"},
};

TEST(ContentTest, DuringARun)
{
    OneRecord record;
    script::ScriptContext context;
    context.record = &record;
    for (const ContentCase& c : runCases) {
        TestLabel label(90, 35, 300);
        // PrintMode 1 together with RunScript makes the render read fields from the context's
        // record. The context and record outlive every render in the loop.
        label.paper().PrintMode = 1;
        label.paper().RunScript = &context;
        SetContent(c.add(label), c);
        EXPECT_EQ(Decode(label.render()), c.expected) << c.blockClass << ": " << c.source;
    }
}

} // namespace
} // namespace kalvora::blocktest
