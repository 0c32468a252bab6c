// The live sample: the block as it prints, read back, and the encoder's reason under it.

#include "SampleBlock.h"
#include "designer/barcode/BarcodeSample.h"
#include "model/barcode/blocks/PackSymbology.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;

namespace {

// Sets 600 dpi on the label's paper before redraw, so the picture's pixel size and density follow
// that resolution.
TEST(BarcodeSample, ShowsTheSymbolAtThePrinterResolution)
{
    test::SampleLabel label;
    label.document->Paper().setDpiX(600);
    BarcodeSample sample;
    sample.show();
    sample.redraw(*label.block);
    EXPECT_TRUE(sample.errorLabel()->isHidden());
    // The block's painted area (its 80 mm and what it paints beyond them) at 600 dpi.
    const QImage& picture = sample.sample().picture;
    // Pixels are the painted width in mm times 600 / 25.4, rounded up. The 80 mm alone give 80 *
    // 600 / 25.4 ≈ 1889.8, so 1890. The next check is a lower bound because painting may reach
    // beyond the 80 mm.
    EXPECT_EQ(picture.width(), int(std::ceil(label.block->GetPaintBounds().width() * 600 / 25.4)));
    EXPECT_GE(picture.width(), 1890);
    // 600 dots per inch is 600 / 0.0254 ≈ 23622 dots per metre, the unit QImage keeps.
    EXPECT_EQ(picture.dotsPerMeterX(), 23622);
    EXPECT_EQ(test::readSample(sample.sample().picture), "8690123412341");
}

TEST(BarcodeSample, ShowsTheEncodersReasonWhenTheValueCannotBeEncodedAndDropsItOnceItCan)
{
    test::SampleLabel label;
    label.block->Tip = TpsBarcodeSymbology::bcEan13;
    label.block->BarkodYazi = QStringLiteral("12AB5");
    label.block->EkranVeriText = label.block->BarkodYazi;
    BarcodeSample sample;
    sample.show();
    sample.redraw(*label.block);
    // The expected text comes from the encoder itself, so the test follows its wording.
    const std::string reason =
        encodeWithZint(zintRequestFor(TpsBarcodeSymbology::bcEan13, QStringLiteral("12AB5"), true)).error;
    ASSERT_FALSE(reason.empty());
    EXPECT_FALSE(sample.errorLabel()->isHidden());
    EXPECT_EQ(sample.errorLabel()->text(), QString::fromStdString(reason));

    // A value that encodes must hide the label again on the next redraw.
    label.block->BarkodYazi = QStringLiteral("8690123412341");
    label.block->EkranVeriText = label.block->BarkodYazi;
    sample.redraw(*label.block);
    EXPECT_TRUE(sample.errorLabel()->isHidden());
}

} // namespace
