// Design-file cases that concern the properties of particular block classes.

#include "ClassTestSupport.h"

#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/Root.h"
#include "model/shapes/Arrow.h"
#include "model/shapes/Bezier.h"
#include "model/shapes/OleBlock.h"
#include "model/text/ZenginYazi.h"
#include "model/text/beziertext.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include <gtest/gtest.h>

namespace kalvora::test {
namespace {

// Documents from documentWith or designWith hold a single block at root index 0.
template <class T> T& onlyBlock(BlockDocument& document)
{
    auto* block = dynamic_cast<T*>(document.root().child(0));
    EXPECT_NE(block, nullptr);
    return *block;
}

TEST(ClassEdgeCases, EmbeddedObjectStorageKeepsEveryByte)
{
    // Every byte value 0 to 255, twice over (512 bytes, zeros included), must survive both the
    // text and the binary save and load.
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    auto ole = std::make_unique<OleBlock>();
    ole->setStorage(bytes + bytes);
    const auto document = documentWith(std::move(ole));

    const auto fromText = loadText(fileformat::SaveToTextStream(*document));
    EXPECT_EQ(onlyBlock<OleBlock>(*fromText).storage(), bytes + bytes);
    BlockDocument fromBinary;
    fileformat::LoadFromBinaryStream(fromBinary, fileformat::SaveToBinaryStream(*document));
    EXPECT_EQ(onlyBlock<OleBlock>(fromBinary).storage(), bytes + bytes);
}

TEST(ClassEdgeCases, RichTextKeepsItsRtfBytes)
{
    const auto document = documentWith(std::make_unique<ZenginYazi>());
    const auto loaded = loadText(fileformat::SaveToTextStream(*document));
    // A new rich text block holds sampleRtf, which the text format brings back unchanged.
    EXPECT_EQ(onlyBlock<ZenginYazi>(*loaded).rtf(), ZenginYazi::sampleRtf());
    EXPECT_TRUE(ZenginYazi::sampleRtf().startsWith("{\\rtf1"));
}

struct ReadCase {
    const char* className;
    QStringList lines;
    // Compared against the written-back lines or, for errors, as the start of the reader's
    // message.
    const char* expectedLine; // written back for the block, exact schema spelling
    const char* why;
};

TEST(ClassEdgeCases, NamesAreMatchedInAnyLetterCase)
{
    // Class names, property names, enumeration members and the True keyword are matched in any
    // case and written back in the schema's spelling; "qreccleveLH" reads as QrEccLevelH.
    const ReadCase cases[] = {
        {"QRCODE", {"level = qreccleveLH", "MIKRO = true"}, "Level = QrEccLevelH", "enumeration member"},
        {"QRCODE", {"level = qreccleveLH", "MIKRO = true"}, "Mikro = True", "boolean keyword"},
        {"barkod1d", {"tip = BCAZTEC"}, "Tip = bcAztec", "last symbology"},
        {"gs1datamatrix", {"FORMAT = psdm16X48"}, "Format = psDm16x48", "odd spelling kept on writing"},
        {"BEZIERTEXT", {"harfaralik = 0.5"}, "HarfAralik = 0.500000000000000000", "single value"},
        {"tyenibarkod", {"TIPI = tjan13"}, "Tipi = tJAN13", "own symbology"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.why);
        const auto loaded = loadText(designWith(c.className, c.lines));
        EXPECT_TRUE(writtenLines(*loaded).contains(QString::fromLatin1(c.expectedLine)))
            << qPrintable(writtenLines(*loaded).join(QLatin1Char('\n')));
    }
}

TEST(ClassEdgeCases, BadValuesAreRefusedWithTheReadersMessage)
{
    const ReadCase cases[] = {
        {"Barkod1D",
         {"Tip = bcNothing"},
         "Error reading Barkod1D.Tip: Invalid property value on line 4",
         "unknown symbology"},
        {"qrcode",
         {"Mask = 'yedi'"},
         "Error reading qrcode.Mask: Invalid property value on line 4",
         "string for an integer"},
        {"TYeniBarkod",
         {"BarkodYazi = 5"},
         "Error reading TYeniBarkod.BarkodYazi: Invalid property value on line 4",
         "number where a string belongs"},
        {"Image",
         {"Image.Width = 5"},
         "Error reading TBitmap.Width: Property Width does not exist on line 4",
         "the picture has only its data"},
        {"BarkodPDF417",
         {"Hata = psPDF417Error9"},
         "Error reading BarkodPDF417.Hata: Invalid property value on line 4",
         "beyond level 8"},
        {"ProceduredBlock", {}, "Class ProceduredBlock not found", "base of the gallery"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.why);
        BlockDocument document;
        try {
            fileformat::LoadFromTextStream(document, designWith(c.className, c.lines));
            // Reached only when the load does not throw.
            ADD_FAILURE() << "read without error";
        } catch (const fileformat::ReadError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromLatin1(c.expectedLine))) << qPrintable(e.message());
        }
    }
}

TEST(ClassEdgeCases, SingleValuesAreWrittenAsTheirDoubleValue)
{
    const auto document = documentWith(std::make_unique<BarkodDatamatrix>());
    // The single 0.1f is written as its double value with 18 decimals and reads back as exactly
    // 0.1f.
    EXPECT_TRUE(writtenLines(*document).contains(QStringLiteral("CellSize = 0.100000001490116100")));
    const auto loaded = loadText(fileformat::SaveToTextStream(*document));
    EXPECT_EQ(onlyBlock<BarkodDatamatrix>(*loaded).CellSize, 0.1f);
}

TEST(ClassEdgeCases, CurvedTextPropertiesAreSharedByBothCurves)
{
    const auto loaded = loadText(designWith("Bezier", {"BezierTextYazi = 'Yol'", "Ters = True", "VaralikOto = False"}));
    const Bezier& curve = onlyBlock<Bezier>(*loaded);
    EXPECT_EQ(curve.BezierTextYazi, QStringLiteral("Yol"));
    EXPECT_TRUE(curve.Ters);
    EXPECT_FALSE(curve.VaralikOto);
    // BaslangicAci is not in the design, so it keeps its default of 45; a separate beziertext
    // keeps its own default text.
    EXPECT_EQ(curve.BaslangicAci, 45);
    EXPECT_EQ(beziertext().BezierTextYazi, QStringLiteral("Kalvora"));
}

TEST(ClassEdgeCases, VerticesAreNamedByThePointCount)
{
    Bezier curve;
    const int before = curve.Points.count();
    // The name counts the points after adding: a curve with n points gets "vertex" n+1, the next
    // vertex n+2.
    const BlockPoint& v = curve.addVertex(2, 3);
    EXPECT_EQ(v.Name, QStringLiteral("vertex%1").arg(before + 1));
    EXPECT_EQ(v.Kind, PointKind::pkFreePoint);
    EXPECT_TRUE(v.connectable());
    EXPECT_EQ(curve.addVertex(4, 5).Name, QStringLiteral("vertex%1").arg(before + 2));
}

TEST(ClassEdgeCases, ArrowClonesMirrorAboutTheAxisThroughTheEnd)
{
    Arrow arrow;
    // The clones mirror y about the middle of the unit-high arrow: 0.3 gives 0.7 and 0.1 gives
    // 0.9.
    arrow.MovePoint(*arrow.point(QStringLiteral("lineheight")), 1, 0.3);
    EXPECT_DOUBLE_EQ(arrow.pointY(QStringLiteral("lineheight_clone")), 0.7);
    arrow.MovePoint(*arrow.point(QStringLiteral("arrowheight")), 0.2, 0.1);
    EXPECT_DOUBLE_EQ(arrow.pointY(QStringLiteral("arrowheight_clone")), 0.9);
}

TEST(ClassEdgeCases, MetricArrowHeadKeepsItsLengthWhenResized)
{
    Root root;
    // Built with a head length of 4: resizing to 30 x 10 moves the end to 30, while arrowheight
    // stays at 4.
    auto owned = std::make_unique<Arrow>(4.0);
    Arrow& arrow = *owned;
    root.AddBlock(std::move(owned));
    arrow.SetBounds(0, 0, 30, 10, 0, false);
    EXPECT_DOUBLE_EQ(arrow.pointX(QStringLiteral("arrowheight")), 4);
    EXPECT_DOUBLE_EQ(arrow.pointX(QStringLiteral("end")), 30);
}

TEST(ClassEdgeCases, LinearBarcodeOffersASampleForEverySymbology)
{
    EXPECT_EQ(TYeniBarkod::sampleValue(TBarkodtipi::tEAN13), QStringLiteral("8690050220521"));
    EXPECT_EQ(TYeniBarkod::sampleValue(TBarkodtipi::tCODABAR), QStringLiteral("A40156B"));
    EXPECT_EQ(TYeniBarkod::sampleValue(TBarkodtipi::tCODE11), QStringLiteral("123-45"));
    EXPECT_EQ(TYeniBarkod::sampleValue(TBarkodtipi::tJAN13), QStringLiteral("4990050220526"));
}

} // namespace
} // namespace kalvora::test
