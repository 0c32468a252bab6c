// The Code 128 component drawn on a QImage.
#include "DrawTestSupport.h"
#include "GuiApplication.h"

#include "model/barcode/draw/Zelvok1DPainter.h"

#include <gtest/gtest.h>

namespace kalvora::draw {
namespace {

struct Drawn {
    QImage image;
    ZelvokSize size;
};

// Millimetre painter at 4 pixels a millimetre: a 0.5 mm module is 2 pixels.
Drawn Draw(const std::string& data)
{
    testing::ensureApplication();
    encoders::TZelvok1D component;
    component.SetBarcodeKind(2);
    component.Data = data;
    component.NarrowBarWidth = 0.5;
    component.Wide2NarrowRatio = 1;
    component.BarHeight = 20;
    Drawn drawn{QImage(320, 140, QImage::Format_RGB32), {}};
    drawn.image.fill(Qt::white);
    QPainter painter(&drawn.image);
    painter.translate(20, 10);
    painter.scale(4, 4);
    drawn.size = MeasureBarcode(painter, component, 25.4);
    PaintBarcode(painter, component, 0, 0, drawn.size.width, drawn.size.height, 25.4);
    return drawn;
}

TEST(ZelvokDraw, SampleValueIsFiftyPointFiveWideAndDecodes)
{
    const Drawn drawn = Draw("869012341234");
    EXPECT_DOUBLE_EQ(drawn.size.width, 50.5);
    EXPECT_DOUBLE_EQ(drawn.size.height, 20);
    EXPECT_EQ(drawtest::DecodeImage(drawn.image), "869012341234");
    // The digits hang below the bars (bars end at 10 + 80 pixels).
    EXPECT_GT(drawtest::CountPixels(drawn.image, QRect(20, 92, 202, 40), qRgb(0, 0, 0)), 100);
}

TEST(ZelvokDraw, MixedValueDecodes)
{
    EXPECT_EQ(drawtest::DecodeImage(Draw("AB1234CD").image), "AB1234CD");
}

TEST(ZelvokDraw, CharacterAbove127DrawsTheErrorTextOnly)
{
    const Drawn drawn = Draw("é");
    EXPECT_GT(drawn.size.width, 20);
    EXPECT_LT(drawn.size.height, 20);
    EXPECT_EQ(drawtest::DecodeImage(drawn.image), "<none>");
    EXPECT_GT(drawtest::CountPixels(drawn.image, drawn.image.rect(), qRgb(0, 0, 0)), 100);
    // no bar: the column left of the text start carries nothing below the text
    EXPECT_EQ(drawtest::CountPixels(drawn.image, QRect(0, 100, 320, 40), qRgb(0, 0, 0)), 0);
}

TEST(ZelvokDraw, EmptyValueDrawsNothing)
{
    const Drawn drawn = Draw("");
    EXPECT_EQ(drawn.size.width, 0);
    EXPECT_EQ(drawtest::CountPixels(drawn.image, drawn.image.rect(), qRgb(0, 0, 0)), 0);
}

} // namespace
} // namespace kalvora::draw
