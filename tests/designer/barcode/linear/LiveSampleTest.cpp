// The live sample of the linear barcode dialogs follows the controls before anything is confirmed,
// shows the encoder's reason for a value it cannot encode, and the GS1 type checks its element
// string as it is typed.

#include "../SampleBlock.h"
#include "DialogOnBlock.h"
#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/Gs1Memo.h"
#include "encoders/linear/LinearMessages.h"
#include "model/barcode/blocks/PackSymbology.h"
#include "model/barcode/blocks/TYeniBarkod.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;
using namespace kalvora::properties;
using namespace kalvora::properties::testing;

namespace {

// Looks up the dialog's BarcodeSample after flushing pending events, so callers read the state
// left by the last control change rather than an older picture.
BarcodeSample& sampleOf(QDialog& d)
{
    QApplication::processEvents(); // the sample is drawn once the changes of an action settled
    return *d.findChild<BarcodeSample*>();
}

// Reads the value back out of the rendered picture through test::readSample, so the tests check
// what is drawn, not what a control holds.
std::string sampleValue(QDialog& d)
{
    return test::readSample(sampleOf(d).sample().picture);
}

// Shows the tab that holds the value memo, then types into it; each test changes the value only
// through this, after choosing the type.
void typeValue(QDialog& d, const QString& value)
{
    showTab(d, QStringLiteral(" Kaynak "));
    typeMemo(d, QStringLiteral("Yazı"), value);
}

TEST(LinearLiveSample, FollowsTypeAndValueAndShowsTheEncodersReasonWithoutChangingTheBlock)
{
    test::DialogOnBlock label(std::make_unique<Barkod1D>());
    // The block's saved form before the dialog opens; after cancelling it must be byte-equal,
    // which shows the live sample never writes to the block.
    const QByteArray before = label.saved();
    label.run(DialogKind::Barcode1D, [](QDialog& d) {
        // A fresh Barkod1D already shows a sample before any control is touched.
        EXPECT_EQ(sampleValue(d), "8690123412341");
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("Ean13"));
        typeValue(d, QStringLiteral("12AB5"));
        // The expected reason comes from calling the encoder directly with the same symbology and
        // text, so the label must carry the encoder's own message verbatim, whatever its wording.
        const std::string reason =
            encodeWithZint(zintRequestFor(TpsBarcodeSymbology::bcEan13, QStringLiteral("12AB5"), true)).error;
        ASSERT_FALSE(reason.empty());
        EXPECT_FALSE(sampleOf(d).errorLabel()->isHidden());
        EXPECT_EQ(sampleOf(d).errorLabel()->text(), QString::fromStdString(reason));
        // A valid thirteen-digit value hides the label again and the sample shows the value
        // itself.
        typeValue(d, QStringLiteral("8690050220521"));
        EXPECT_TRUE(sampleOf(d).errorLabel()->isHidden());
        EXPECT_EQ(sampleValue(d), "8690050220521");
        // &Vazgeç closes the dialog unconfirmed; the block is compared with its earlier saved form
        // once run returns.
        click(d, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(label.saved(), before);
}

TEST(NewBarcodeLiveSample, FollowsTypeAndValueAndShowsTheEncodersReason)
{
    test::DialogOnBlock label(std::make_unique<TYeniBarkod>());
    label.run(DialogKind::NewBarcode, [](QDialog& d) {
        // CODE39 accepts the seven letters, so no reason is shown.
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("CODE39"));
        typeValue(d, QStringLiteral("KALVORA"));
        EXPECT_TRUE(sampleOf(d).errorLabel()->isHidden());
        EXPECT_EQ(sampleValue(d), "KALVORA");
        // Only the type changes here; the seven-character value stays, and the new type's check
        // gives encoders::messages::DegerKisa, so the sample reacts to the type control on its
        // own.
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("EAN13")); // seven characters
        EXPECT_EQ(sampleOf(d).errorLabel()->text().toStdString(), encoders::messages::DegerKisa);
        click(d, QStringLiteral("&Vazgeç"));
    });
}

// "(01)" with a wrong last digit: the memo lists the GTIN, says which digit is right and where;
// another type drops the check and its underline.
TEST(LinearGs1Check, Ean128ChecksTheTypedElementString)
{
    test::DialogOnBlock label(std::make_unique<Barkod1D>());
    label.run(DialogKind::Barcode1D, [](QDialog& d) {
        // The GS1 memo exists before Ean128 is chosen; only its visibility follows the type.
        auto* gs1 = d.findChild<Gs1Memo*>();
        ASSERT_NE(gs1, nullptr);
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("Ean128"));
        // The wrong digit is character 18: "(01)" takes four characters and the GTIN fourteen, 4 +
        // 14 = 18, and the message names '2', the digit the next value ends with.
        typeValue(d, QStringLiteral("(01)09506000134353"));
        QApplication::processEvents();
        EXPECT_TRUE(gs1->isVisibleTo(&d));
        EXPECT_EQ(gs1->message()->text(), QStringLiteral("18. karakter: ") + gs1CheckDigitMessage(u'2'));
        ASSERT_EQ(gs1->elements()->count(), 1);
        EXPECT_EQ(gs1->elements()->item(0)->text(), gs1ElementLine(gs1->check().elements[0]));
        auto* memo = qobject_cast<QPlainTextEdit*>(control(d, QStringLiteral("Yazı")));
        // One extra selection in the value memo is the underline under the offending digit.
        EXPECT_EQ(memo->extraSelections().size(), 1);

        typeValue(d, QStringLiteral("(01)09506000134352"));
        QApplication::processEvents();
        // With the digit corrected the check passes and the encoder reports nothing.
        EXPECT_TRUE(gs1->check().ok());
        EXPECT_TRUE(sampleOf(d).errorLabel()->isHidden());

        // Code128 turns the check off: the memo hides and the underline is cleared even for a
        // partial element string.
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("Code128"));
        typeValue(d, QStringLiteral("(01)0950"));
        QApplication::processEvents();
        EXPECT_FALSE(gs1->isVisibleTo(&d));
        EXPECT_TRUE(memo->extraSelections().isEmpty());
        click(d, QStringLiteral("&Vazgeç"));
    });
}

} // namespace
