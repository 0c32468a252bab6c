// The live sample of the 2D barcode dialogs: drawn again as a control changes, read back with
// zxing-cpp, and the encoder's reason under it when the value cannot be encoded.

#include "OneBlockDialog.h"
#include "SampleBlock.h"

#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/MatrixPropertiesDialog.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;
using namespace kalvora::dialogs::testing;
using namespace kalvora::properties::testing;

namespace {

// The static_cast does no check, so each row's class must open a MatrixPropertiesDialog; the
// pointer from sample() is dereferenced without a null test.
BarcodeSample& sampleOf(QDialog& dialog)
{
    return *static_cast<MatrixPropertiesDialog&>(dialog).sample();
}

// One case: `control` is set to `entry`, `typed` goes into the memo, and `expected` is what
// zxing-cpp must read back. It can differ from `typed`: in the GS1 row "(01)09506000134352(10)AB1"
// reads back as "010950600013435210AB1".
struct SampleRow {
    const char* name;
    const char* className;
    const char* control; // a choice changed before the text is typed
    const char* entry;
    const char* typed;
    std::string expected;
};

class LiveSample : public ::testing::TestWithParam<SampleRow> {};

TEST_P(LiveSample, ShowsWhatIsTypedAsItWillPrint)
{
    const SampleRow& row = GetParam();
    OneBlockDialog one(row.className);
    one.edit([&row](QDialog& dialog) {
        // The choice is made before any text is typed, so the sample checked below reflects both
        // the choice and the text.
        chooseText(dialog, QString::fromUtf8(row.control), QString::fromLatin1(row.entry));
        showTab(dialog, QStringLiteral(" Kaynak "));
        // className is compared as std::string, which compares contents rather than pointers; the
        // GS1 class takes its data in a memo with another caption.
        typeMemo(dialog,
                 row.className == std::string("Gs1Datamatrix") ? QStringLiteral("GS1 verisi") : QStringLiteral("Yazı"),
                 QString::fromUtf8(row.typed));
        // Every row must show no reason, including the outgrown 10x10 row, whose sample is
        // expected to move to a larger size rather than fail.
        EXPECT_TRUE(sampleOf(dialog).errorLabel()->isHidden());
        EXPECT_EQ(test::readSample(sampleOf(dialog).sample().picture), row.expected);
        // Cancelling leaves the block unchanged; only the sample shown while the dialog is open is
        // checked.
        click(dialog, QStringLiteral("&Vazgeç"));
    });
}

// Each case is named by row.name, so the names must stay unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, LiveSample,
                         ::testing::Values(SampleRow{"DataMatrix", "BarkodDatamatrix", "Mode", "Text", "canli ornek",
                                                     "canli ornek"},
                                           // The own encoder takes the first size that holds the text
                                           // when the chosen one does not.
                                           SampleRow{"DataMatrixOutgrownSize", "BarkodDatamatrix", "Format", "pf10X10",
                                                     "KALVORA ETIKET 2D", "KALVORA ETIKET 2D"},
                                           SampleRow{"Gs1DataMatrix", "Gs1Datamatrix", "Format", "pf20X20",
                                                     "(01)09506000134352(10)AB1", "010950600013435210AB1"},
                                           SampleRow{"QrCode", "qrcode", "Level", "H", "Canlı örnek", "Canlı örnek"},
                                           SampleRow{"Pdf417", "BarkodPDF417", "Hata Kont.", "Error4",
                                                     "Canli ornek 417", "Canli ornek 417"}),
                         [](const ::testing::TestParamInfo<SampleRow>& info) { return std::string(info.param.name); });

// A row uses either the number field `control` set to `tooSmall`, or, when control is null, the
// choice `choice` switched from `tooSmallEntry` to `fitsEntry`.
struct TooSmallRow {
    const char* name;
    const char* className;
    const char* control;
    double tooSmall; // a number field's value that cannot hold the text
    const char* choice;
    const char* tooSmallEntry; // or a choice's entry
    const char* fitsEntry;
    const char* typed;
};

class TooSmallSymbol : public ::testing::TestWithParam<TooSmallRow> {};

TEST_P(TooSmallSymbol, ShowsTheEncodersReasonUntilTheValueFitsAgain)
{
    const TooSmallRow& row = GetParam();
    OneBlockDialog one(row.className);
    one.edit([&row](QDialog& dialog) {
        showTab(dialog, QStringLiteral(" Kaynak "));
        // The text is typed while the default settings still hold it, so the reason starts hidden.
        typeMemo(dialog, QStringLiteral("Yazı"), QString::fromLatin1(row.typed));
        showTab(dialog, QStringLiteral("Barkod"));
        const QLabel* reason = sampleOf(dialog).errorLabel();
        EXPECT_TRUE(reason->isHidden());
        if (row.control)
            setNumber(dialog, QString::fromLatin1(row.control), row.tooSmall);
        else
            chooseText(dialog, QString::fromLatin1(row.choice), QString::fromLatin1(row.tooSmallEntry));
        // Shrinking the symbol must show the reason, and its text must match the sample's error
        // exactly.
        EXPECT_FALSE(reason->isHidden());
        EXPECT_FALSE(reason->text().isEmpty());
        EXPECT_EQ(reason->text(), sampleOf(dialog).sample().error);
        // Putting the number back to 0, or choosing the entry that fits, must hide the reason
        // again.
        if (row.control)
            setNumber(dialog, QString::fromLatin1(row.control), 0);
        else
            chooseText(dialog, QString::fromLatin1(row.choice), QString::fromLatin1(row.fitsEntry));
        EXPECT_TRUE(reason->isHidden());
        click(dialog, QStringLiteral("&Vazgeç"));
    });
}

// A 38-character text forces QR version 1 over its capacity; the GS1 text is too long for 10x10
// until pfAuto is chosen.
INSTANTIATE_TEST_SUITE_P(Symbols, TooSmallSymbol,
                         ::testing::Values(TooSmallRow{"QrVersion1", "qrcode", "Version", 1, nullptr, nullptr, nullptr,
                                                       "KALVORA ETIKET TASARIMI 2D ORNEK METNI"},
                                           TooSmallRow{"Gs1DataMatrix10x10", "Gs1Datamatrix", nullptr, 0, "Format",
                                                       "pf10X10", "pfAuto", "(01)09506000134352(10)ABC123"}),
                         [](const ::testing::TestParamInfo<TooSmallRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
