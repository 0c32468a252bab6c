// Every block class a design may name, as it comes out of its constructor: its own published
// properties in declaration order, the lines the design file writes for its defaults, and its
// control points.

#include "ClassTestSupport.h"
#include "ExpectedPoints.h"

#include "model/document/TextBlock.h"

#include <gtest/gtest.h>

namespace kalvora::test {
namespace {

using K = PointKind;
using A = PointAlign;
using M = MoveStyle;

// One row of the parameterised suite; each TEST_P below checks some of its fields. Rows that leave
// off the last two fields expect flag word 0x00C0 and a caption child.
struct ClassCase {
    const char* className;
    // Space-separated names, split by PublishesItsPropertiesInDeclarationOrder; an empty string
    // means the class publishes nothing after Block.
    const char* ownProperties; // after Block's, in declaration order
    // Compared index by index with the block's Points, so both count and order must match.
    PointList points;
    // Must appear as a subsequence of the Block-level written lines: other Block lines may sit
    // between them, but not out of order.
    QStringList styleLines; // among the Block lines, in this order
    // Compared as an exact list, so one extra or missing own line fails the test.
    QStringList ownLines;   // every line written for the properties after Block's
    // Each path is matched as a prefix followed by " =", against Block lines and own lines alike.
    QStringList absent;     // paths that must not be written
    // Compared with FlagWord() as constructed.
    std::uint16_t flags = 0x00C0;
    // True expects exactly one child, a locked, grouped TextBlock with empty text; false expects
    // no children at all.
    bool caption = true;
};

// Shared by TextBlock, StretchTextBlock and SembolYazi. Text, Style and Orantili are published but
// have no line in textLines.
const char* const textProperties =
    "Text FontFamily FontSize FontStyle Style WordWrap TextAlign VerticalTextAlign KarekterSeti Orantili";
// The own lines of the three text classes, in the order they are written.
const QStringList textLines = {
    "FontFamily = 'Arial'",        "FontSize = 10.000000000000000000",    "FontStyle = []",  "WordWrap = True",
    "TextAlign = TextAlignCenter", "VerticalTextAlign = TextAlignCenter", "KarekterSeti = 0"};
// Shared by Bezier and beziertext; curvedLines writes no BezierTextYazi, VaralikOto or Ters line,
// and beziertext puts its BezierTextYazi line in front.
const char* const curvedProperties =
    "BezierTextYazi BaslangicAci HarfAralik HarfAralikOto Varalik VaralikOto Tam Kilavuz Ters";
const QStringList curvedLines = {"BaslangicAci = 45",    "HarfAralik = 5.000000000000000000",
                                 "HarfAralikOto = True", "Varalik = 0",
                                 "Tam = False",          "Kilavuz = False"};
// Block-level lines shared by TYeniBarkod, TYeniQrcode and BarkodDatamatrix; the first and last
// add an EkranVeriText line after them.
const QStringList encoderStyles = {"Fill.Alpha = 255",
                                   "Fill.Color = -16777216",
                                   "Fill.Style = FillSolid",
                                   "Stroke.Alpha = 255",
                                   "Stroke.Clear = True",
                                   "Stroke.Color = -16777216",
                                   "Stroke.Width = 0.010000000000000000"};

// The two end points of a line-like shape at height y: both connectable and enabled, each naming
// the other as its CenterPointName.
PointList lineEnds(double y)
{
    return {{"start", K::pkLeftRotate, 0, y, A::paLeft, M::msFree, true, true, "end"},
            {"end", K::pkRightRotate, 1, y, A::paRight, M::msFree, true, true, "start"}};
}

// boxed holds 14 standard points plus 5 snap points (19); vertexShape holds 14 plus one block snap
// point (15). Rows using vertexShape expect flag word 0x01C0, and the three text classes expect no
// caption.
std::vector<ClassCase> shapeAndTextCases()
{
    const PointList boxed = standardPoints() + commonSnapPoints();
    const PointList vertexShape = standardPoints() + blockSnapPoint();
    // Positional fields follow ClassCase: class name, own properties, points, style lines, own
    // lines, absent paths, then the optional flags and caption.
    return {
        {"Block", "", standardPoints(), {"Fill.Style = FillSolid", "Stroke.Width = 0.010000000000000000"}, {}, {}},
        {"Rect", "", boxed, {"Fill.Color = -1", "Fill.Style = FillNone", "Stroke.Color = -16777216"}, {}, {}},
        {"NewRect", "", boxed, {"Fill.Color = -1", "Fill.Style = FillSolid"}, {}, {}},
        {"RoundRect",
         "",
         standardPoints() + PointList{{"radpoint", K::pkBlockPoint, 0.25, 1, A::paScale, M::msHorizontal}}
             + commonSnapPoints(),
         {"Fill.Style = FillNone"},
         {},
         {}},
        {"Ellipse", "", boxed, {"Fill.Style = FillNone"}, {}, {}},
        {"Line",
         "",
         lineEnds(0) + PointList{{"top", K::pkFreePoint, 0.5, 0, A::paScale, M::msVertical}},
         {"Fill.Style = FillSolid"},
         {},
         {}},
        {"Arrow",
         "",
         lineEnds(0.5)
             + PointList{{"arrowheight", K::pkBlockPoint, 0.2, 0.2, A::paLeft},
                         {"arrowheight_clone", K::pkBlockPoint, 0.2, 0.8, A::paLeft, M::msFree, false, false},
                         {"lineheight", K::pkBlockPoint, 1, 0.4, A::paScale, M::msVertical},
                         {"lineheight_clone", K::pkBlockPoint, 1, 0.6, A::paScale, M::msFree, false, false}},
         {},
         {},
         {}},
        {"Polygon", "", vertexShape, {}, {}, {}, 0x01C0},
        {"Polyline", "", vertexShape, {}, {}, {}, 0x01C0},
        {"Spline", "", vertexShape, {}, {}, {}, 0x01C0},
        {"FillSpline", "", vertexShape, {}, {}, {}, 0x01C0},
        {"FillBezier", "", vertexShape, {}, {}, {}, 0x01C0},
        {"Bezier", curvedProperties, vertexShape, {}, curvedLines, {"EkranVeriText", "VaralikOto", "Ters"}, 0x01C0},
        {"Image",
         "Image Orantili DosyaIsmi Gomulu YatayAyna DikeyAyna",
         boxed,
         {"Fill.Style = FillSolid"},
         {"DosyaIsmi = 'isimsiz'", "Gomulu = False"},
         {"Image.Data", "Orantili"}},
        {"OleBlock", "SaveS", boxed, {"Fill.Style = FillNone", "Stroke.Clear = True"}, {}, {"SaveS"}},
        {"TextBlock",
         textProperties,
         standardPoints(),
         {"Fill.Color = -16777216", "Stroke.Clear = True"},
         textLines,
         {"Style", "Orantili"},
         0x00C0,
         false},
        {"StretchTextBlock", textProperties, standardPoints(), {"Stroke.Clear = True"}, textLines, {}, 0x00C0, false},
        {"SembolYazi", textProperties, standardPoints(), {"Stroke.Clear = True"}, textLines, {}, 0x00C0, false},
        {"YaziYaz", "", boxed, {"Fill.Style = FillNone", "Stroke.Alpha = 0", "Stroke.Color = 0"}, {}, {"Stroke.Width"}},
        {"ZenginYazi",
         "RichYazi SozcukKaydir",
         boxed,
         {"Fill.Style = FillNone"},
         {"RichYazi =", "SozcukKaydir = False"},
         {}},
        {"beziertext",
         curvedProperties,
         boxed,
         {"Fill.Style = FillNone", "Stroke.Alpha = 0", "Stroke.Color = -1", "EkranVeriText = 'Kalvora'"},
         QStringList{"BezierTextYazi = 'Kalvora'"} + curvedLines,
         {}},
    };
}

// Every barcode row uses the 19 boxed points and keeps the default flags and caption.
std::vector<ClassCase> barcodeCases()
{
    const PointList boxed = standardPoints() + commonSnapPoints();
    // Block-level lines shared by Gs1Datamatrix and Barkod1D, each of which appends its own
    // EkranVeriText line.
    const QStringList packStyles = {"Fill.Style = FillNone", "Stroke.Alpha = 0", "Stroke.Clear = True",
                                    "Stroke.Color = -16777216"};
    return {
        {"TYeniBarkod",
         "BarkodYazi AutoSize PixelGenislik XBoyut Tipi YaziGoster",
         boxed,
         encoderStyles + QStringList{"EkranVeriText = '8690050220521'"},
         {"BarkodYazi = '8690050220521'", "AutoSize = True", "PixelGenislik = 1.000000000000000000",
          "XBoyut = 1.000000000000000000", "Tipi = tCODE128", "YaziGoster = True"},
         {}},
        {"TYeniQrcode",
         "BarkodYazi KarakterSet Mask Version Level",
         boxed,
         encoderStyles,
         {"BarkodYazi = 'https://example.com'", "Mask = 0", "Version = 0", "Level = 0"},
         {"KarakterSet"}},
        {"BarkodDatamatrix",
         "BarkodYazi CellSize Mode AutoSize",
         boxed,
         encoderStyles + QStringList{"EkranVeriText = 'Kalvora'"},
         {"BarkodYazi = 'Kalvora'", "CellSize = 0.100000001490116100", "Mode = mdAuto", "AutoSize = True"},
         {}},
        {"Dovrin1d",
         "BarkodYazi AutoSize",
         boxed,
         {"Fill.Style = FillNone", "Stroke.Alpha = 0", "Stroke.Clear = True", "Stroke.Cap = CapSquare",
          "Stroke.Color = -16777216", "Stroke.Pattern = LinePaternSolid", "EkranVeriText = '869012341234'"},
         {"BarkodYazi = '869012341234'", "AutoSize = True"},
         {"Stroke.Width"}},
        {"qrcode",
         "BarkodYazi AutoSize ModuleSize Level Mask Mode Version GuvenliCizim Mikro",
         boxed,
         {"Fill.Style = FillNone", "Stroke.Alpha = 0", "Stroke.Clear = True", "Stroke.Cap = CapSquare",
          "Stroke.Color = -16777216", "Stroke.Pattern = LinePaternSolid"},
         {"BarkodYazi = 'Kalvora'", "AutoSize = True", "ModuleSize = 1.000000000000000000", "Mask = 0", "Version = 0",
          "GuvenliCizim = False"},
         {"Stroke.Width", "Level", "Mode", "Mikro"}},
        {"Gs1Datamatrix",
         "BarkodYazi Mode Format Fnc1GirisTipi Fnc1Tipi",
         boxed,
         packStyles + QStringList{"EkranVeriText = '(01)08680364066519'"},
         {"BarkodYazi = '(01)08680364066519'", "Mode = dmeAutomatic", "Format = psDMAutomatic",
          "Fnc1GirisTipi = gs1Classic", "Fnc1Tipi = fnc1GS1"},
         {}},
        {"BarkodPDF417",
         "BarkodYazi GuvenliCizim SutunSayisi SatirSayisi Mode Hata Truncated Kind",
         boxed,
         {"Fill.Style = FillNone", "Stroke.Alpha = 255", "Stroke.Clear = True", "Stroke.Color = -16777216"},
         {"BarkodYazi = 'Kalvora'", "GuvenliCizim = True", "SutunSayisi = 3", "SatirSayisi = 10",
          "Mode = psPDF417AutoCode", "Hata = psPDF417AutoEC", "Truncated = False"},
         {"Kind"}},
        {"Barkod1D",
         "Tip BarkodYazi GuvenliCizim YaziGoster KorumaCizgisi Aci Saydam OtocheckDigit FontOtomatik MaxFont",
         boxed,
         packStyles + QStringList{"EkranVeriText = '8690123412341'"},
         {"Tip = bcCode128", "BarkodYazi = '8690123412341'", "GuvenliCizim = True", "YaziGoster = True",
          "KorumaCizgisi = True", "Aci = 0", "Saydam = True", "OtocheckDigit = True", "FontOtomatik = True"},
         {"MaxFont"}},
    };
}

// The three shapes with extra snap points at their corners come first; the loop then adds the
// plain gallery shapes.
std::vector<ClassCase> galleryCases()
{
    using P = PointList;
    // Each of these carries its corner snap points between the standard points and the closing
    // block snap point, e.g. Triangle has 14 + 3 + 1 = 18 points.
    std::vector<ClassCase> cases = {
        {"Triangle",
         "",
         standardPoints()
             + P{{nullptr, K::pkSnapPoint, 0, 1}, {nullptr, K::pkSnapPoint, 0.5, 0}, {nullptr, K::pkSnapPoint, 1, 1}}
             + blockSnapPoint(),
         {},
         {},
         {}},
        {"RightTriangle",
         "",
         standardPoints()
             + P{{nullptr, K::pkSnapPoint, 0, 0}, {nullptr, K::pkSnapPoint, 1, 1}, {nullptr, K::pkSnapPoint, 0, 1}}
             + blockSnapPoint(),
         {},
         {},
         {}},
        {"Diamond",
         "",
         standardPoints()
             + P{{nullptr, K::pkSnapPoint, 0.5, 0},
                 {nullptr, K::pkSnapPoint, 1, 0.5},
                 {nullptr, K::pkSnapPoint, 0.5, 1},
                 {nullptr, K::pkSnapPoint, 0, 0.5}}
             + blockSnapPoint(),
         {},
         {},
         {}},
    };
    // Each of these names expects only the standard points plus the centre block snap point (15
    // points), a Fill.Style = FillSolid line, and no own properties or lines.
    for (const char* name : {"Arrow1",
                             "Arrow2",
                             "Arrow3",
                             "Arrow4",
                             "Arrow5",
                             "CurvedArrow",
                             "HalfCircle",
                             "Pentagon",
                             "Hexagon",
                             "Heptagon",
                             "Cross",
                             "LineStar",
                             "ThreeStar",
                             "FourStar",
                             "FiveStar",
                             "SixStar",
                             "EightStar",
                             "BigStar",
                             "RoundStar",
                             "Pyramid",
                             "Ladder",
                             "Hex3D",
                             "Mailbox",
                             "Triangle3D",
                             "Sector3D",
                             "Cube",
                             "Torus",
                             "Cylinder",
                             "Brush",
                             "Pen",
                             "Shears",
                             "Phone",
                             "Paper",
                             "Recycled",
                             "Mouse",
                             "Printersekil",
                             "Hand",
                             "Keyboard",
                             "Computer",
                             "ChartDocument",
                             "ChartData",
                             "ChartDirectData",
                             "ChartSequentialData",
                             "ChartManualInput",
                             "ChartManualOperation",
                             "ChartOffPageRef",
                             "ChartDisplay",
                             "ChartStoredData",
                             "ChartPaperTape",
                             "ChartPreparation",
                             "ChartCard",
                             "ChartTerminator"})
        cases.push_back({name, "", standardPoints() + blockSnapPoint(), {"Fill.Style = FillSolid"}, {}, {}});
    // The cases are returned by value, so allCases can move the rows out.
    return cases;
}

// Joins the three lists; the instantiation below names each test after className, and googletest
// rejects duplicate parameter names, so each class may appear only once here.
std::vector<ClassCase> allCases()
{
    std::vector<ClassCase> all = shapeAndTextCases();
    // Iterates over the two builder functions; each call builds a fresh list whose rows are moved
    // into all.
    for (auto* more : {barcodeCases, galleryCases})
        for (ClassCase& c : more())
            all.push_back(std::move(c));
    return all;
}

// Walks up the parent chain and stops at Block, recognised by identity of its ClassInfo, so
// Block's own names are never included. For a class C with parent P below Block:
// ownPropertyNames(C) = (names of P) + (names of C), giving ancestors first, in declaration order.
QStringList ownPropertyNames(const ClassInfo& info)
{
    if (&info == &Block::staticClassInfo())
        return {};
    QStringList names;
    for (const PropertyInfo& p : info.own)
        names.append(QString::fromLatin1(p.name.data(), qsizetype(p.name.size())));
    // A chain that ends without reaching Block still returns the names collected on the way.
    return info.parent ? ownPropertyNames(*info.parent) + names : names;
}

// Decides which list a written line belongs to. For "Fill.Color = -1" the path is "Fill.Color",
// its first segment is "Fill", and the line counts as a Block line when Block's class info finds
// that name.
bool isBlockPath(const QString& line)
{
    const QString path = line.section(QLatin1Char(' '), 0, 0);
    return Block::staticClassInfo().find(path.section(QLatin1Char('.'), 0, 0).toLatin1()) != nullptr;
}

// Lets googletest print a failing parameter as its class name instead of the raw bytes of the
// struct.
void PrintTo(const ClassCase& c, std::ostream* os)
{
    *os << c.className;
}

class ClassConstruction : public ::testing::TestWithParam<ClassCase> {};

// Checks that the registered class builds a block reporting the same name and publishing exactly
// the expected own properties in order.
TEST_P(ClassConstruction, PublishesItsPropertiesInDeclarationOrder)
{
    const ClassCase& c = GetParam();
    const std::unique_ptr<Block> block = makeBlock(c.className);
    // Stops the test before a null block is dereferenced when the class is not registered.
    ASSERT_TRUE(block);
    EXPECT_EQ(block->className(), QString::fromLatin1(c.className));
    // SkipEmptyParts turns "" into an empty list, which matches the empty result ownPropertyNames
    // gives when a class adds nothing to Block.
    const QStringList expected = QString::fromLatin1(c.ownProperties).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(ownPropertyNames(block->classInfo()), expected);
}

TEST_P(ClassConstruction, WritesItsConstructionDefaults)
{
    const ClassCase& c = GetParam();
    // Writes a fresh block through a document, then splits the lines into Block-level and own
    // lines with isBlockPath.
    const QStringList lines = writtenLines(*documentWith(makeBlock(c.className)));
    QStringList own, blockLines;
    for (const QString& line : lines)
        (isBlockPath(line) ? blockLines : own).append(line);
    EXPECT_EQ(own, c.ownLines);
    // next is the index just after the last style line found. Searching from it enforces the
    // order: for Block, "Fill.Style = FillSolid" found at index 3 means "Stroke.Width = ..." must
    // be found at 4 or later.
    qsizetype next = 0;
    for (const QString& style : c.styleLines) {
        const qsizetype at = blockLines.indexOf(style, next);
        // indexOf returns -1 on a miss, which is below next, so a missing line fails this check
        // too.
        EXPECT_GE(at, next) << qPrintable(style) << " missing or out of order in\n"
                            << qPrintable(blockLines.join(QLatin1Char('\n')));
        // On a miss, next stays where it was, so the later style lines are still searched from the
        // same place and each miss is reported on its own.
        next = at < 0 ? next : at + 1;
    }
    // Appending " =" means only that exact path fails the test: absent "Orantili" matches
    // "Orantili = ..." but not a longer name that starts with it.
    for (const QString& path : c.absent)
        for (const QString& line : lines)
            EXPECT_FALSE(line.startsWith(path + QStringLiteral(" ="))) << qPrintable(line);
}

TEST_P(ClassConstruction, CarriesItsPoints)
{
    const ClassCase& c = GetParam();
    const std::unique_ptr<Block> block = makeBlock(c.className);
    // ASSERT stops the test on a count mismatch, so the index into c.points below stays in range.
    ASSERT_EQ(block->Points.count(), int(c.points.size()));
    for (int i = 0; i < block->Points.count(); ++i) {
        const BlockPoint& p = block->Points[i];
        const PointSpec& e = c.points[std::size_t(i)];
        SCOPED_TRACE(testing::Message() << "point " << i << " " << qPrintable(p.Name));
        // A null expected name accepts any automatic name, checking only its "BlockPoint" prefix.
        if (e.name)
            EXPECT_EQ(p.Name, QString::fromLatin1(e.name));
        else
            EXPECT_TRUE(p.Name.startsWith(QStringLiteral("BlockPoint")));
        EXPECT_EQ(p.Kind, e.kind);
        EXPECT_DOUBLE_EQ(p.X, e.x);
        EXPECT_DOUBLE_EQ(p.Y, e.y);
        EXPECT_EQ(p.Align, e.align);
        EXPECT_EQ(p.Move, e.move);
        // The expected connect flag is checked through connectable(), while the others are read
        // straight from the point's fields.
        EXPECT_EQ(p.connectable(), e.connect);
        EXPECT_EQ(p.Enabled, e.enabled);
        // PointSpec defaults centre to "", so most points expect an empty CenterPointName.
        EXPECT_EQ(p.CenterPointName, QString::fromLatin1(e.centre));
    }
}

TEST_P(ClassConstruction, HasItsCaptionAndFlags)
{
    const ClassCase& c = GetParam();
    const std::unique_ptr<Block> block = makeBlock(c.className);
    EXPECT_EQ(block->FlagWord(), c.flags);
    EXPECT_EQ(block->childCount(), c.caption ? 1 : 0);
    if (c.caption) {
        // The caption is the first child; the cast fails for a child of another class.
        const auto* text = dynamic_cast<const TextBlock*>(block->child(0));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->Locked && text->Grouped);
        EXPECT_TRUE(text->Text.isEmpty());
    }
    // Every class is expected to be built with width and height 1.
    EXPECT_DOUBLE_EQ(block->Width(), 1);
    EXPECT_DOUBLE_EQ(block->Height(), 1);
}

// Test names come from className, so each class shows up as its own test, e.g.
// EveryClass/ClassConstruction.CarriesItsPoints/Rect.
INSTANTIATE_TEST_SUITE_P(EveryClass, ClassConstruction, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return std::string(info.param.className); });

} // namespace
} // namespace kalvora::test
