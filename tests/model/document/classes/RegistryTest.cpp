// The class registry: exactly the classes a design may name, found by name in any letter case.

#include "ClassTestSupport.h"

#include "model/document/Root.h"

#include <gtest/gtest.h>

#include <set>

namespace kalvora::test {
namespace {

// The class names a design may use, in their exact letter case. They are compared as a set, so
// order plays no part, and a name listed twice would simply be counted once.
const char* const designClasses[] = {"Root",
                                     "Block",
                                     "Rect",
                                     "RoundRect",
                                     "Ellipse",
                                     "Line",
                                     "TextBlock",
                                     "Image",
                                     "Polygon",
                                     "Polyline",
                                     "Spline",
                                     "FillSpline",
                                     "Bezier",
                                     "FillBezier",
                                     "StretchTextBlock",
                                     "Barkod1D",
                                     "ZenginYazi",
                                     "Arrow",
                                     "BarkodPDF417",
                                     "BarkodDatamatrix",
                                     "beziertext",
                                     "OleBlock",
                                     "SembolYazi",
                                     "YaziYaz",
                                     "Dovrin1d",
                                     "Gs1Datamatrix",
                                     "TYeniBarkod",
                                     "TYeniQrcode",
                                     "qrcode",
                                     "NewRect",
                                     "Arrow1",
                                     "Arrow2",
                                     "Arrow3",
                                     "Arrow4",
                                     "Arrow5",
                                     "CurvedArrow",
                                     "Triangle",
                                     "RightTriangle",
                                     "Diamond",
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
                                     "ChartTerminator"};

// Comparing whole sets fails on a registered class missing from the list and on a listed name that
// is not registered.
TEST(BlockClassRegistry, HoldsExactlyTheClassesADesignMayName)
{
    std::set<std::string> registered;
    // Each name is converted to std::string so the two sets hold the same type.
    for (const ClassInfo* c : blockClasses())
        registered.insert(std::string(c->name));
    const std::set<std::string> expected(std::begin(designClasses), std::end(designClasses));
    EXPECT_EQ(registered, expected);
    // These two names must find no class.
    EXPECT_EQ(findBlockClass("ProceduredBlock"), nullptr);
    EXPECT_EQ(findBlockClass("BlockDocument"), nullptr);
}

// For each name, the exact, upper-case and lower-case spellings must all give the same ClassInfo
// pointer; e.g. "beziertext", "BEZIERTEXT" and "beziertext" all resolve to one class.
TEST(BlockClassRegistry, FindsAndBuildsEveryClassByNameInAnyCase)
{
    for (const char* name : designClasses) {
        SCOPED_TRACE(name);
        const ClassInfo* exact = findBlockClass(name);
        // ASSERT leaves the whole test body, so a name that is not found stops the checks for
        // every later name as well.
        ASSERT_NE(exact, nullptr);
        EXPECT_EQ(findBlockClass(QByteArray(name).toUpper()), exact);
        EXPECT_EQ(findBlockClass(QByteArray(name).toLower()), exact);
        // A block built through the registry must report the very ClassInfo that built it.
        const std::unique_ptr<Block> block = exact->create();
        EXPECT_EQ(&block->classInfo(), exact);
        // The virtual constructor gives a block of the same class.
        EXPECT_EQ(&block->CreateBlock()->classInfo(), exact);
    }
}

// Unlike the other classes, which carry at least the 14 standard points, Root is built with no
// points and no caption child.
TEST(BlockClassRegistry, RootHasNeitherPointsNorCaption)
{
    const std::unique_ptr<Block> root = makeBlock("Root");
    EXPECT_NE(dynamic_cast<Root*>(root.get()), nullptr);
    EXPECT_EQ(root->Points.count(), 0);
    EXPECT_EQ(root->childCount(), 0);
}

} // namespace
} // namespace kalvora::test
