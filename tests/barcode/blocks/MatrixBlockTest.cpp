// TYeniQrcode, BarkodDatamatrix and Dovrin1d on a label.
#include "BlockRender.h"

#include "barcode/blocks/BarkodDatamatrix.h"
#include "barcode/blocks/Dovrin1d.h"
#include "barcode/blocks/TYeniQrcode.h"
#include "printing/script/ScriptContext.h"

#include <gtest/gtest.h>

namespace kalvora::blocktest {
namespace {

// Dots per millimetre at 300 dpi, about 11.811.
constexpr double PerMm300 = 300 / 25.4;

// Unlike the shared helper, this one takes dots per millimetre instead of dpi; it still truncates
// each value.
QRect MmRect(double x, double y, double w, double h, double perMm)
{
    return QRect(int(x * perMm), int(y * perMm), int(w * perMm), int(h * perMm));
}

TEST(MatrixBlockTest, QrSymbolTakesTheSquareOfTheShorterSide)
{
    PaperOptions paper;
    TYeniQrcode block;
    UsePaper(block, paper, 300);
    // The block is 40 x 25 mm, so the symbol should be a 25 mm square from x = 5 to 30 mm. The
    // empty strip checked below starts at 30.5 mm to allow for rounding at the edge.
    Place(block, 5, 5, 40, 25, 0);
    const QImage image = RenderLabel(block, 50, 35, 300);
    // No value is set, so this is the block's default content.
    EXPECT_EQ(Decode(image), "https://example.com");
    EXPECT_GT(CountPixels(image, MmRect(5, 5, 25, 25, PerMm300), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(CountPixels(image, MmRect(30.5, 5, 14, 25, PerMm300), qRgb(0, 0, 0)), 0)
        << "the rest of a 40 x 25 block stays empty";
}

TEST(MatrixBlockTest, RotatedQrStillDecodes)
{
    PaperOptions paper;
    TYeniQrcode block;
    UsePaper(block, paper, 600);
    block.EkranVeriText = QStringLiteral("Kalvora 42");
    // A 30 degree turn at 600 dpi checks an angle that is not a right angle.
    Place(block, 30, 5, 20, 20, 30);
    EXPECT_EQ(Decode(RenderLabel(block, 50, 40, 600)), "Kalvora 42");
}

// What a Data Matrix block encodes while designing, by its content flags.
TEST(MatrixBlockTest, DataMatrixDesignContent)
{
    // The two flags choose what is encoded while designing. With ekranVeri the block keeps its
    // constructor sample; with dataVeri it shows the field name after "DATA.".
    struct Case {
        bool dataVeri, ekranVeri;
        const char* expected;
        const char* source;
    } cases[] = {
        {false, true, "Kalvora", "constructor sample"},
        {true, false, "DATA.STOKKODU", "a data field shows its name while designing"},
    };
    for (const Case& c : cases)
        for (const int dpi : {300, 600}) {
            PaperOptions paper;
            BarkodDatamatrix block;
            UsePaper(block, paper, dpi);
            block.DataVeri = c.dataVeri;
            block.EkranVeri = c.ekranVeri;
            block.DataVeriText = QStringLiteral("STOKKODU");
            Place(block, 5, 5, 20, 20, 0);
            EXPECT_EQ(Decode(RenderLabel(block, 30, 30, dpi)), c.expected) << c.source << " " << dpi;
        }
}

// A record that answers only STOKKODU, compared without case, and returns nullopt for every other
// name. The test expects the display text "ABC-0042" to be encoded, while the Value part stays
// empty.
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

TEST(MatrixBlockTest, PrintRunEncodesTheFieldOfTheRecord)
{
    OneRecord record;
    script::ScriptContext context;
    context.record = &record;
    PaperOptions paper;
    BarkodDatamatrix block;
    UsePaper(block, paper, 300);
    // Print mode 1 with a script context makes the block take the field from the record instead of
    // its design text. Both context and record live on this stack frame and must outlive the
    // render.
    paper.PrintMode = 1;
    paper.RunScript = &context;
    block.DataVeri = true;
    block.EkranVeri = false;
    block.DataVeriText = QStringLiteral("STOKKODU");
    Place(block, 5, 5, 20, 20, 0);
    EXPECT_EQ(Decode(RenderLabel(block, 30, 30, 300)), "ABC-0042");
}

TEST(MatrixBlockTest, DovrinIsHalfMillimetreModulesWhateverItsWidth)
{
    PaperOptions paper;
    Dovrin1d block;
    UsePaper(block, paper, 300);
    // The block is only 10 mm wide, yet the symbol is drawn at a fixed module size, as the width
    // check below shows.
    Place(block, 5, 5, 10, 15, 0);
    const QImage image = RenderLabel(block, 70, 30, 300);
    EXPECT_EQ(Decode(image), "869012341234");
    int left = image.width(), right = -1;
    // This row is 10 mm from the top, inside the block, which runs from 5 to 20 mm.
    const int row = int(10 * PerMm300);
    // Finds the first and last dark pixels (grey below 128) on the row. left starts at the image
    // width and right at -1, so a row with no dark pixel gives a negative span.
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, row)) < 128) {
            left = std::min(left, x);
            right = x;
        }
    // right is inclusive, hence the + 1; 101 modules of 0.5 mm give 50.5 mm, with 0.1 mm of
    // tolerance.
    EXPECT_NEAR((right + 1 - left) / PerMm300, 50.5, 0.1) << "101 modules of 0.5 mm";
}

} // namespace
} // namespace kalvora::blocktest
