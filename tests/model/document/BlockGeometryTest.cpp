/*
 * Tests of the block model's geometry and tree: a new Rect's points, defaults and caption, where
 * resizing puts aligned points, turning about the rotation centre and angle normalisation, refused
 * sizes, children following a resized group, unit conversion, grouping, stacking order,
 * notifications and caption painting order. Each test builds a Root or BlockDocument and adds
 * blocks through addBlock. addBlock hands ownership to the parent and returns a raw pointer, which
 * stays usable while the parent keeps the block.
 */
#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/shapes/Rect.h"

#include "TestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace kalvora;

namespace {

// The block is attached to its parent before SetBounds is called, so its bounds are set while it
// already sits in the tree; a detached block ignores setWidth (see the size test below).
template <class T = Rect> T* addBlock(Block& parent, double left, double top, double width, double height)
{
    auto owned = std::make_unique<T>();
    T* block = owned.get();
    parent.AddBlock(std::move(owned));
    block->SetBounds(left, top, width, height, 0, false);
    return block;
}

} // namespace

TEST(Block, NewRectHasStandardPointsSnapPointsAndCaption)
{
    Rect rect;
    const char* names[] = {"lefttop", "top", "righttop", "right", "rightbottom", "bottom", "leftbottom", "left"};
    // 19 points in all: the eight named handles at indices 0 to 7, "rotate" at 12, the rotation
    // centre at 13 and a block snap point at 18.
    ASSERT_EQ(rect.Points.count(), 14 + 5);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rect.Points[i].Name, QLatin1String(names[i]));
    EXPECT_EQ(rect.Points[12].Name, QStringLiteral("rotate"));
    EXPECT_EQ(rect.Points[12].Align, PointAlign::paTop);
    EXPECT_EQ(rect.Points[13].Kind, PointKind::pkRotateCenter);
    EXPECT_EQ(rect.Points[18].Kind, PointKind::pkBlockSnapPoint);
    EXPECT_EQ(rect.Width(), 1);
    EXPECT_EQ(rect.Height(), 1);
    // Defaults: a 0.01 wide opaque black stroke (ARGB 0xFF000000) and a white fill colour whose
    // style is FillNone.
    EXPECT_EQ(rect.Stroke.Width, 0.01);
    EXPECT_EQ(rect.Stroke.Color, 0xFF000000u);
    EXPECT_EQ(rect.Fill.Color, 0xFFFFFFFFu);
    EXPECT_EQ(rect.Fill.Style, FillStyleType::FillNone);
    ASSERT_NE(rect.caption(), nullptr);
    // The caption is child 0; later tests count it, as in a group's "caption + members".
    EXPECT_EQ(rect.child(0), rect.caption());
    EXPECT_TRUE(rect.caption()->Locked);
    EXPECT_TRUE(rect.caption()->Grouped);
    EXPECT_EQ(rect.caption()->TextAlign, TextAlignType::TextAlignNear);
    EXPECT_EQ(rect.FlagWord(), 0x00C0);
}

TEST(Block, ResizeMovesPointsByTheirAlignment)
{
    Root root;
    Rect* rect = addBlock(root, 0, 0, 20, 10);
    // For a 20 x 10 box, rightbottom lands on (20, 10), the rotate handle is centred 0.2 above the
    // top edge and the rotation centre is the middle (10, 5).
    EXPECT_EQ(rect->point(QStringLiteral("rightbottom"))->pos(), QPointF(20, 10));
    EXPECT_EQ(rect->point(QStringLiteral("rotate"))->pos(), QPointF(10, -0.2));
    EXPECT_EQ(rect->point(QStringLiteral("rotatecenter"))->pos(), QPointF(10, 5));
    EXPECT_EQ(rect->RotationCentre(), QPointF(10, 5));
}

TEST(Block, AngleTurnsAboutTheRotationCentreAndIsNormalised)
{
    Root root;
    Rect* rect = addBlock(root, 10, 10, 20, 10);
    // The centre is taken in parent coordinates before turning; after 90 degrees Left and Top
    // change, yet the mapped centre stays within 1e-4.
    const QPointF centre = rect->ownToParentPoint(rect->RotationCentre());
    rect->setAngle(90);
    EXPECT_EQ(rect->Angle(), 90);
    EXPECT_NE(QPointF(rect->Left(), rect->Top()), QPointF(10, 10));
    const QPointF after = rect->ownToParentPoint(rect->RotationCentre());
    EXPECT_NEAR(after.x(), centre.x(), 1e-4);
    EXPECT_NEAR(after.y(), centre.y(), 1e-4);
    // Angles are reduced by whole turns keeping their sign (450 to 90, -370 to -10, 360 to 0) and
    // rounded to three decimals (12.3456 to 12.346).
    const std::pair<double, double> angles[] = {{450, 90},   {-30, -30}, {370, 10},
                                                {-370, -10}, {360, 0},   {12.3456, 12.346}};
    for (auto [in, out] : angles) {
        rect->setAngle(in);
        EXPECT_DOUBLE_EQ(rect->Angle(), out) << in;
    }
}

TEST(Block, ImpossibleSizesAndDetachedBlocksChangeNothing)
{
    Root root;
    Rect* rect = addBlock(root, 1, 2, 3, 4);
    // A zero width and a negative height are both refused, so the bounds stay (1, 2, 3, 4).
    rect->setWidth(0);
    rect->setHeight(-5);
    EXPECT_EQ(rect->GetBounds(), QRectF(1, 2, 3, 4));
    Rect detached;
    detached.setWidth(5);
    EXPECT_EQ(detached.Width(), 1);
}

TEST(Block, ChildrenFollowByTheirAlign)
{
    Root root;
    Block* group = addBlock<Block>(root, 0, 0, 10, 10);
    Rect* scaled = addBlock(*group, 2, 2, 4, 4);
    Rect* fixed = addBlock(*group, 2, 2, 4, 4);
    // The default-aligned child scales with the group: 10 x 10 to 20 x 30 multiplies x by 2 and y
    // by 3, so (2, 2, 4, 4) becomes (4, 6, 8, 12); the salLeft child keeps its box.
    fixed->Align = BlockAlign::salLeft;
    group->SetBounds(0, 0, 20, 30, 0, false);
    EXPECT_EQ(QRectF(scaled->Left(), scaled->Top(), scaled->Width(), scaled->Height()), QRectF(4, 6, 8, 12));
    EXPECT_EQ(QRectF(fixed->Left(), fixed->Top(), fixed->Width(), fixed->Height()), QRectF(2, 2, 4, 4));
}

TEST(Block, UnitConversionLeavesAnglesAndFontSizes)
{
    Root root;
    Rect* rect = addBlock(root, 25.4, 50.8, 254, 2.54);
    rect->setAngle(30);
    rect->caption()->FontSize = 12;
    const double left = rect->Left();
    // Millimetres to inches divides lengths by 25.4 (254 wide becomes 10, stroke and point X
    // follow) but leaves the angle and the caption's font size; the way back is checked only to
    // 1e-4 because ConvertLength works in single precision.
    root.ConvertUnits(UnitType::Millimeter, UnitType::Inch);
    EXPECT_NEAR(rect->Left(), left / 25.4, 1e-6);
    EXPECT_FLOAT_EQ(rect->Width(), 10);
    EXPECT_FLOAT_EQ(rect->Stroke.Width, 0.01f / 25.4f);
    EXPECT_FLOAT_EQ(rect->point(QStringLiteral("rightbottom"))->X, 10);
    EXPECT_EQ(rect->Angle(), 30);
    EXPECT_EQ(rect->caption()->FontSize, 12);
    root.ConvertUnits(UnitType::Inch, UnitType::Millimeter);
    EXPECT_NEAR(rect->Width(), 254, 1e-4);
}

TEST(Block, DocumentUnitChangeRoundTrips)
{
    BlockDocument document;
    document.setUnitType(UnitType::Millimeter);
    document.Paper().Width = 80;
    Rect* rect = addBlock(document.root(), 12.5, 7.25, 30, 15);
    // Changing the document unit converts the paper and the blocks; going to inches and back
    // returns every value within 1e-4 or 1e-5.
    document.setUnitType(UnitType::Inch);
    document.setUnitType(UnitType::Millimeter);
    EXPECT_NEAR(document.Paper().Width, 80, 1e-4);
    EXPECT_NEAR(rect->Left(), 12.5, 1e-5);
    EXPECT_NEAR(rect->Height(), 15, 1e-5);
}

TEST(Block, GroupingAndUngrouping)
{
    Root root;
    Rect* a = addBlock(root, 10, 10, 5, 5);
    Rect* b = addBlock(root, 20, 30, 10, 10);
    a->addFlags(BlockFlag::Selected);
    b->addFlags(BlockFlag::Focused);
    // One selected and one focused block both join: bounds (10, 10, 5, 5) and (20, 30, 10, 10)
    // give the group (10, 10, 20, 30), members become relative to it at (0, 0) and (10, 20), and
    // the group takes the focus.
    Block* group = root.GroupSelection();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetBounds(), QRectF(10, 10, 20, 30));
    EXPECT_EQ(root.childCount(), 1);
    ASSERT_EQ(group->childCount(), 3); // caption + members
    EXPECT_EQ(QPointF(group->child(1)->Left(), group->child(1)->Top()), QPointF(0, 0));
    EXPECT_EQ(QPointF(group->child(2)->Left(), group->child(2)->Top()), QPointF(10, 20));
    EXPECT_TRUE(group->child(1)->Grouped);
    EXPECT_TRUE(group->isFocused());

    group->Ungroup();
    // Ungrouping leaves the group at index 0 and restores each member's world bounds and Grouped
    // flag.
    ASSERT_EQ(root.childCount(), 3);
    // The members come back in their former stacking order, after the group.
    EXPECT_EQ(root.child(1)->GetBounds(), QRectF(10, 10, 5, 5));
    EXPECT_EQ(root.child(2)->GetBounds(), QRectF(20, 30, 10, 10));
    EXPECT_FALSE(root.child(1)->Grouped);

    Root empty;
    // With nothing selected no group is made and nullptr comes back.
    EXPECT_EQ(empty.GroupSelection(), nullptr);
}

TEST(Block, ZOrder)
{
    Root root;
    Rect* a = addBlock(root, 0, 0, 1, 1);
    Rect* b = addBlock(root, 0, 0, 1, 1);
    // A higher child index is further in front: BringToFront moves a to index 1, SendToBack back
    // to 0.
    a->BringToFront();
    EXPECT_EQ(root.child(1), a);
    a->SendToBack();
    EXPECT_EQ(root.child(0), a);
    EXPECT_EQ(root.child(1), b);
}

TEST(Block, NotificationsReachBlocksInTreeOrderThenTheHook)
{
    Root root;
    Rect* a = addBlock(root, 0, 0, 1, 1);
    Rect* b = addBlock(root, 0, 0, 1, 1);
    a->setBlockName(QStringLiteral("ilk"));
    b->setBlockName(QStringLiteral("ILK"));
    Notification find(NotifyCode::FindByName, a);
    find.text = QStringLiteral("Ilk");
    // Names match in any letter case, so "Ilk" fits both "ilk" and "ILK"; the tree walk reaches a
    // first.
    root.dispatch(find);
    EXPECT_EQ(find.found, a) << "the first in tree order answers";

    std::vector<QRectF> repaints;
    root.hooks.repaintRect = [&](const QRectF& r) { repaints.push_back(r); };
    // Moving with the last argument true gives exactly one repaint, whose rectangle covers both
    // the old box (0, 0, 1, 1) and the new one (5, 5, 2, 2).
    b->SetBounds(5, 5, 2, 2, 0, true);
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_TRUE(repaints[0].contains(QRectF(0, 0, 7, 7)));
}

TEST(Block, CaptionIsPaintedAboveOtherChildren)
{
    // A group whose member covers the caption: the caption's text colour must win.
    Root root;
    Block* group = addBlock<Block>(root, 0, 0, 10, 10);
    Rect* cover = addBlock(*group, 0, 0, 10, 10);
    cover->Fill.Style = FillStyleType::FillSolid;
    cover->Fill.Color = 0xFF00FF00;
    // Stand in for the caption's drawing: a red rectangle over the whole box.
    struct Marker : TextBlock {
        void Draw(QPainter& p) override { p.fillRect(box(), Qt::red); }
    };
    auto marker = std::make_unique<Marker>();
    marker->Locked = true;
    Marker* raw = marker.get();
    // The removed caption is kept alive in old until the test ends.
    std::unique_ptr<Block> old = group->RemoveBlock(group->caption());
    group->AddBlock(std::move(marker));
    // Move it to the front of the list, where the caption lives.
    raw->SendToBack();
    raw->SetBounds(0, 0, 10, 10, 0, false);
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    root.Paint(painter);
    painter.end();
    // The red marker at index 0 shows over the green cover at a later index, so the caption is
    // painted after the other children.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
}
