// The insert tools through real mouse events on the editor: the block each tool makes, what it
// sets on it, and the gestures' edge cases, checked in the saved design text.

#include "EditorFixture.h"
#include "SavedBlocks.h"

#include "model/document/Root.h"
#include "model/document/ViewMetrics.h"
#include "model/fileformat/BlockClasses.h"
#include "model/shapes/Rect.h"

#include <QImage>
#include <QSignalSpy>

namespace kalvora::testing {
namespace {

using Tool = TBlockInsertMode;
using fileformat::ObjectNode;

// Every test here sets SnapStep to 1 and turns grid snapping on, so whole-number drag points stay
// where they are given and the saved sizes can be compared exactly.
class EditorInsertTool : public EditorTest {
protected:
    EditorInsertTool()
    {
        SnapStep = 1.0f;
        editor->setSnapToGrid(true);
    }

    // Arms a tool; the class tool with a gallery class.
    void arm(Tool tool, const char* galleryClass = "Cube")
    {
        // findBlockClass's result is dereferenced, so galleryClass must name a class the gallery
        // holds. Every other tool ignores galleryClass.
        if (tool == Tool::bimInsertBlockClass)
            editor->InsertBlockClass(*findBlockClass(galleryClass));
        else
            editor->setBlockInsertMode(tool);
    }

    // Each call parses the design text again, so it shows the label as it is at that moment.
    std::vector<ObjectNode> blocks() const { return savedBlocks(designText()); }
    ObjectNode last() const
    {
        const std::vector<ObjectNode> all = blocks();
        // Throws so that a test expecting a block fails with a message instead of calling back()
        // on an empty vector.
        if (all.empty())
            throw std::runtime_error("the label holds no block");
        return all.back();
    }
    // A user's click on a new vertex: the mouse moves there first.
    void clickAt(QPointF p)
    {
        // The move arrives with no button held, so the editor sees a hover and not a drag before
        // the click.
        moveTo(at(p), Qt::NoButton);
        click(at(p));
    }
    void doubleClickAt(QPointF p)
    {
        moveTo(at(p), Qt::NoButton);
        doubleClick(at(p));
    }
    // The world positions of the last block's vertices.
    QList<QPointF> worldVertices() const
    {
        const ObjectNode block = last();
        QList<QPointF> world;
        for (const QPointF& v : savedVertices(block))
            world << v + QPointF(savedNumber(block, "Left"), savedNumber(block, "Top"));
        return world;
    }
};

// ---- drag tools: the class and the rectangle from press to release

struct DragRow {
    // Used only to name the instantiated test.
    const char* name;
    Tool tool;
    // The class name expected in the saved text, which can differ from the tool's name (Zelvok1d
    // saves as Dovrin1d).
    const char* className;
};

class DragTool : public EditorInsertTool, public ::testing::WithParamInterface<DragRow> {};

TEST_P(DragTool, ADragMakesTheToolsBlockInTheDraggedRectangleAndReportsIt)
{
    const DragRow row = GetParam();
    // Only the class tool uses "FiveStar". The rows for other tools pass it to arm, which ignores
    // it.
    arm(row.tool, "FiveStar");
    // A drag tool reports a finished insertion once on each signal. The point-by-point test below
    // expects no blockNewInsert.
    QSignalSpy inserted(editor.get(), &TBlockEditor::blockNewInsert);
    QSignalSpy added(editor.get(), &TBlockEditor::blockNewAdded);
    // With unit snapping, the drag from (30, 10) to (52, 24) gives a box 52 − 30 = 22 wide and 24
    // − 10 = 14 high at the press point.
    drag({30, 10}, {52, 24}, 4);
    const ObjectNode block = last();
    EXPECT_EQ(block.className, row.className);
    EXPECT_EQ(blocks().size(), 1u);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Left"), 30);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Top"), 10);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Width"), 22);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Height"), 14);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(added.count(), 1);
    // The new block takes the focus, so the next check reads its class through the editor as well
    // as from the saved text.
    ASSERT_NE(editor->FocusedBlock(), nullptr);
    EXPECT_EQ(editor->FocusedBlock()->className().toUtf8(), row.className);
    EXPECT_EQ(editor->BlockInsertMode(), row.tool); // the editor keeps the tool; the main window drops it
}

// Source: the insert tools' table (tool, class).
INSTANTIATE_TEST_SUITE_P(
    Tools, DragTool,
    ::testing::Values(DragRow{"Rect", Tool::bimInsertRect, "Rect"},
                      DragRow{"Ellipse", Tool::bimInsertEllipse, "Ellipse"},
                      DragRow{"RoundRect", Tool::bimInsertRoundRect, "RoundRect"},
                      DragRow{"Text", Tool::bimInsertText, "TextBlock"},
                      DragRow{"Image", Tool::bimInsertImage, "Image"},
                      DragRow{"StretchText", Tool::bimInsertStretchText, "StretchTextBlock"},
                      DragRow{"Barkod1d", Tool::bimInsertBarkod1d, "Barkod1D"},
                      DragRow{"ZenginYazi", Tool::bimInsertZenginYazi, "ZenginYazi"},
                      DragRow{"BarkodPDF417", Tool::bimInsertBarkodPDF417, "BarkodPDF417"},
                      DragRow{"BarkodDatamatrix", Tool::bimInsertBarkodDatamatrix, "BarkodDatamatrix"},
                      DragRow{"BezierText", Tool::bimInsertBezierText, "beziertext"},
                      DragRow{"OleBlock", Tool::bimInsertOleBlock, "OleBlock"},
                      DragRow{"SembolYazi", Tool::bimInsertSembolYazi, "SembolYazi"},
                      DragRow{"YaziYaz", Tool::bimInsertYaziYaz, "YaziYaz"},
                      DragRow{"Qrcode", Tool::bimQrcode, "qrcode"}, DragRow{"Zelvok1d", Tool::bimZelvok1d, "Dovrin1d"},
                      DragRow{"GS1Datamatrix", Tool::bimGS1Datamatrix, "Gs1Datamatrix"},
                      DragRow{"YeniBarkod", Tool::biminsertYeniBarkod, "TYeniBarkod"},
                      DragRow{"YeniQrCode", Tool::biminsertYeniQrCode, "TYeniQrcode"},
                      DragRow{"BlockClass", Tool::bimInsertBlockClass, "FiveStar"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what each tool sets beyond its class's defaults

struct DefaultRow {
    const char* name;
    Tool tool;
    // When true, the check reads the block's first child rather than the block itself.
    bool onCaption; // the property of the block's caption child
    const char* property;
    QString value;
};

class ToolDefault : public EditorInsertTool, public ::testing::WithParamInterface<DefaultRow> {};

TEST_P(ToolDefault, TheNewBlockCarriesIt)
{
    const DefaultRow row = GetParam();
    editor->setBlockInsertMode(row.tool);
    // The size does not matter here. Each checked value is set by the tool, not derived from the
    // drag.
    drag({10, 10}, {30, 20}, 2);
    ObjectNode block = last();
    if (row.onCaption) {
        // Stops the test before front() is called on a block that has no caption child.
        ASSERT_FALSE(block.children.empty());
        block = block.children.front();
    }
    EXPECT_EQ(savedValue(block, row.property), row.value);
}

// Source: the insert tools' table ("set by the tool on the new block").
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolDefault,
    ::testing::Values(
        DefaultRow{"TextText", Tool::bimInsertText, false, "Text", QStringLiteral("Yazı")},
        DefaultRow{"TextAlign", Tool::bimInsertText, false, "TextAlign", QStringLiteral("TextAlignNear")},
        DefaultRow{"TextVerticalAlign", Tool::bimInsertText, false, "VerticalTextAlign",
                   QStringLiteral("TextAlignNear")},
        DefaultRow{"StretchSample", Tool::bimInsertStretchText, false, "EkranVeriText", QStringLiteral("Örnek Metin")},
        DefaultRow{"StretchText", Tool::bimInsertStretchText, false, "Text", QStringLiteral("Yazı")},
        DefaultRow{"SembolFont", Tool::bimInsertSembolYazi, false, "FontFamily", QStringLiteral("Kalvora")},
        DefaultRow{"SembolSymbol", Tool::bimInsertSembolYazi, false, "EkranVeriText", QStringLiteral("H")},
        DefaultRow{"SembolOrantili", Tool::bimInsertSembolYazi, false, "Orantili", QStringLiteral("True")},
        DefaultRow{"SembolText", Tool::bimInsertSembolYazi, false, "Text", QStringLiteral("Yazı")},
        DefaultRow{"YaziYazSample", Tool::bimInsertYaziYaz, false, "EkranVeriText", QStringLiteral("Örnek Metin")},
        DefaultRow{"YaziYazCaptionSample", Tool::bimInsertYaziYaz, true, "EkranVeriText",
                   QStringLiteral("Örnek Metin")},
        DefaultRow{"YaziYazCaptionText", Tool::bimInsertYaziYaz, true, "Text", QStringLiteral("Yazı")},
        DefaultRow{"RectAngle", Tool::bimInsertRect, false, "Angle", QStringLiteral("<none>")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- edge cases of the gestures

TEST_F(EditorInsertTool, AClickWithTheRectangleToolMakesAHalfInchSquareAtTheClick)
{
    editor->setBlockInsertMode(Tool::bimInsertRect);
    // A click with no drag between press and release takes the default size instead of a zero-size
    // box.
    click(at(20, 10));
    const ObjectNode block = last();
    EXPECT_DOUBLE_EQ(savedNumber(block, "Left"), 20);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Top"), 10);
    // Half an inch is 25.4 / 2 = 12.7 mm, so the square runs from (20, 10) to (32.7, 22.7).
    EXPECT_NEAR(savedNumber(block, "Width"), 12.7, 1e-6);
    EXPECT_NEAR(savedNumber(block, "Height"), 12.7, 1e-6);
}

TEST_F(EditorInsertTool, AClickWithTheLineToolMakesTheHalfInchSquaresDiagonal)
{
    editor->setSnapToGrid(false); // a dragged line end snaps to the grid too
    editor->setBlockInsertMode(Tool::bimInsertLine);
    click(at(20, 10));
    const ObjectNode block = last();
    // The looser tolerance on Left allows for the line's box being worked out from its turned end
    // points.
    EXPECT_NEAR(savedNumber(block, "Left"), 20, 0.2);
    // The diagonal of the 12.7 mm square is 12.7 × √2 ≈ 17.96 mm, and it runs at 45°.
    EXPECT_NEAR(savedNumber(block, "Width"), 12.7 * std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(savedNumber(block, "Angle"), 45, 1e-3);
}

TEST_F(EditorInsertTool, TheLineTurnsAboutThePressPointAndReachesTheRelease)
{
    editor->setBlockInsertMode(Tool::bimInsertLine);
    // The release is 20 right and 15 below the press.
    drag({10, 10}, {30, 25}, 3);
    const ObjectNode block = last();
    EXPECT_EQ(block.className, "Line");
    EXPECT_DOUBLE_EQ(savedNumber(block, "Left"), 10);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Top"), 10);
    // Length √(20² + 15²) = √625 = 25. The angle is atan(15 / 20) ≈ 36.87°, and Left and Top stay
    // at the press point.
    EXPECT_NEAR(savedNumber(block, "Width"), 25, 1e-4);
    EXPECT_NEAR(savedNumber(block, "Angle"), 36.87, 1e-2);
}

// A drag flat in one direction gives the block 1 mm that way, from the press point.
TEST_F(EditorInsertTool, AFlatDragGivesTheBlockOneMillimetreThatWay)
{
    editor->setBlockInsertMode(Tool::bimInsertRect);
    // A leftward drag with no vertical travel.
    drag({30, 12}, {10, 12}, 2);
    const ObjectNode block = last();
    // The box is normalised: Left takes the release x, 10, and Width is 30 − 10 = 20. The zero
    // height becomes 1 mm, with Top still 12.
    EXPECT_DOUBLE_EQ(savedNumber(block, "Left"), 10);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Top"), 12);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Width"), 20);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Height"), 1);
}

TEST_F(EditorInsertTool, ASmallImageGrowsToTenByTenMillimetres)
{
    editor->setBlockInsertMode(Tool::bimInsertImage);
    // A 4 × 3 mm drag is smaller than the image's minimum, so both sides are raised to 10 mm.
    drag({10, 10}, {14, 13}, 2);
    const ObjectNode block = last();
    EXPECT_DOUBLE_EQ(savedNumber(block, "Width"), 10);
    EXPECT_DOUBLE_EQ(savedNumber(block, "Height"), 10);
}

TEST_F(EditorInsertTool, APressOnABlockSelectsItAndCreatesNothing)
{
    // A occupies 10..20 on both axes, so (15, 15) falls inside it.
    Rect& a = add<Rect>("A", 10, 10, 10, 10);
    editor->setBlockInsertMode(Tool::bimInsertEllipse);
    click(at(15, 15));
    EXPECT_EQ(editor->FocusedBlock(), &a);
    // Only A is in the saved text, so the ellipse tool made nothing.
    EXPECT_EQ(blocks().size(), 1u);
}

TEST_F(EditorInsertTool, ABlockPressedWhileAPolygonIsUnderWayIsDraggedAndThePolygonGoesOn)
{
    add<Rect>("A", 40, 10, 10, 10);
    editor->setBlockInsertMode(Tool::bimInsertPolygon);
    // The first polygon vertex, before the press on a block.
    clickAt({10, 10});
    // The press at (45, 15) lands on A, which spans 40..50, so the drag moves A 10 mm to the right
    // instead of adding a vertex.
    drag({45, 15}, {55, 25}, 2);
    EXPECT_DOUBLE_EQ(saved("A", "Left"), 50);
    clickAt({10, 30});
    doubleClickAt({30, 35});
    // The dragged points are not among the vertices. The polygon keeps its first click and goes on
    // with the later ones.
    EXPECT_EQ(worldVertices(), (QList<QPointF>{{10, 10}, {10, 30}, {30, 35}}));
}

TEST_F(EditorInsertTool, AFreehandStrokeInsideTwentyPixelsKeepsOnlyThePressPoint)
{
    editor->setBlockInsertMode(Tool::bimInsertSpline);
    // Twenty screen pixels expressed in document units.
    const double step = 20 * PixelSize;
    // Guarantees that the drag's 2 mm on each axis stays within the 20-pixel step, so the test
    // stays valid if the zoom changes.
    ASSERT_GT(step, 2.0);
    // Four moves of 0.5 mm each way; none reaches the step.
    drag({10, 10}, {12, 12}, 4);
    const QList<QPointF> vertices = worldVertices();
    ASSERT_EQ(vertices.size(), 1);
    EXPECT_EQ(vertices[0], QPointF(10, 10));
}

TEST_F(EditorInsertTool, AFreehandStrokeStoresAPointEachTimeItLeavesTwentyPixels)
{
    editor->setBlockInsertMode(Tool::bimInsertFillSpline);
    const double step = 20 * PixelSize;
    // Each of the four moves covers √(5² + 5²) ≈ 7.07 mm. A step below 5 ensures every move leaves
    // the 20-pixel circle and stores a point.
    ASSERT_LT(step, 5.0);
    drag({10, 10}, {30, 30}, 4); // moves of 5 mm in x and y
    EXPECT_EQ(last().className, "FillSpline");
    // The press point plus one stored point per move gives five vertices.
    EXPECT_EQ(worldVertices(), (QList<QPointF>{{10, 10}, {15, 15}, {20, 20}, {25, 25}, {30, 30}}));
}

TEST_F(EditorInsertTool, APolygonOfTwoClicksAndADoubleClickHasThoseThreeVertices)
{
    editor->setBlockInsertMode(Tool::bimInsertPolygon);
    QSignalSpy inserted(editor.get(), &TBlockEditor::blockNewInsert);
    clickAt({10, 10});
    // A click that does not end the shape only adds a vertex.
    clickAt({30, 12});
    doubleClickAt({20, 30});
    EXPECT_EQ(last().className, "Polygon");
    EXPECT_EQ(worldVertices(), (QList<QPointF>{{10, 10}, {30, 12}, {20, 30}}));
    // Unlike the drag tools, which emit blockNewInsert once, this tool keeps the insert mode after
    // the shape is made.
    EXPECT_EQ(inserted.count(), 0); // the point-by-point tools stay armed
    EXPECT_EQ(editor->BlockInsertMode(), Tool::bimInsertPolygon);
    // The finished polygon still takes the focus.
    EXPECT_NE(editor->FocusedBlock(), nullptr);
}

TEST_F(EditorInsertTool, APolylineDropsTheMovingPoint)
{
    editor->setBlockInsertMode(Tool::bimInsertPolyline);
    clickAt({10, 10});
    doubleClickAt({40, 20});
    EXPECT_EQ(last().className, "Polyline");
    // The double-click's position appears once. The extra moving point that follows the mouse is
    // not saved.
    EXPECT_EQ(worldVertices(), (QList<QPointF>{{10, 10}, {40, 20}}));
}

struct BezierRow {
    const char* name;
    // The list thus holds clicks + 2 points.
    int clicks; // single clicks before the double-click; the list then holds clicks + 2 points
    // How many of those points the shape keeps, always a whole number of curves.
    int controlPoints;
};

class BezierEnd : public EditorInsertTool, public ::testing::WithParamInterface<BezierRow> {};

TEST_P(BezierEnd, TheShapeKeepsWholeCurves)
{
    const BezierRow row = GetParam();
    editor->setBlockInsertMode(Tool::bimInsertBezier);
    QList<QPointF> clicked;
    for (int i = 0; i <= row.clicks; ++i)
        clicked << QPointF(10 + 8 * i, i % 2 ? 30 : 10);
    for (int i = 0; i < row.clicks; ++i)
        clickAt(clicked[i]);
    doubleClickAt(clicked.back());
    // Copies the last point to match the editor's list, so three clicks yield five points. The
    // shape keeps the first four (one curve); five clicks yield seven (two curves).
    clicked << clicked.back(); // the moving point, where the double-click was
    EXPECT_EQ(last().className, "Bezier");
    EXPECT_EQ(worldVertices(), clicked.first(row.controlPoints));
}

// Source: the edge cases of the Bézier tools: 5 points in the list give 4, 7 give all 7.
INSTANTIATE_TEST_SUITE_P(Points, BezierEnd,
                         ::testing::Values(BezierRow{"FivePoints", 3, 4}, BezierRow{"SevenPoints", 5, 7},
                                           BezierRow{"FourPoints", 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorInsertTool, ABezierDoubleClickWithThreePointsIsANormalPress)
{
    editor->setBlockInsertMode(Tool::bimInsertFillBezier);
    clickAt({10, 10});
    // At this double-click the list holds the click, the double-click point and the moving point.
    doubleClickAt({20, 30}); // the list holds 3 points at the double-click: no shape yet
    EXPECT_TRUE(blocks().empty());
    // This press finds enough points for one whole curve and ends the shape.
    doubleClickAt({30, 10});
    EXPECT_EQ(last().className, "FillBezier");
    EXPECT_EQ(worldVertices().size(), 4);
}

TEST_F(EditorInsertTool, ChangingTheToolOrEscapeDropsCollectedPoints)
{
    editor->setBlockInsertMode(Tool::bimInsertPolygon);
    clickAt({10, 10});
    clickAt({30, 10});
    // Switching to another tool drops the two polygon points collected so far.
    editor->setBlockInsertMode(Tool::bimInsertPolyline);
    clickAt({40, 30});
    doubleClickAt({60, 30});
    // Only the polyline's own points are saved.
    EXPECT_EQ(worldVertices(), (QList<QPointF>{{40, 30}, {60, 30}}));

    clickAt({10, 20});
    // Escape drops the (10, 20) point, so the next click starts a new shape.
    key(Qt::Key_Escape, {});
    clickAt({10, 30});
    doubleClickAt({20, 30});
    EXPECT_EQ(worldVertices(), (QList<QPointF>{{10, 30}, {20, 30}}));
}

TEST_F(EditorInsertTool, EscapeDuringAClassDragTakesTheBlockAway)
{
    editor->InsertBlockClass(*findBlockClass("Cube"));
    press(at(10, 10));
    moveTo(at(20, 20));
    // The class tool puts its block in the label at the press, before the drag ends.
    EXPECT_EQ(blocks().size(), 1u); // the class tool's block exists from the press
    key(Qt::Key_Escape, {});
    // A release after Escape does not bring the block back.
    release(at(20, 20));
    EXPECT_TRUE(blocks().empty());
}

TEST_F(EditorInsertTool, UndoRightAfterAnInsertionRemovesTheBlock)
{
    // A drag tool, a tool whose block exists from the press, and a point-by-point tool.
    for (Tool tool : {Tool::bimInsertRect, Tool::bimInsertImage, Tool::bimInsertPolygon}) {
        editor->setBlockInsertMode(tool);
        // A bare click is enough for the Rect and Image tools. The polygon also needs the
        // double-click below.
        clickAt({10, 10});
        if (tool == Tool::bimInsertPolygon)
            doubleClickAt({30, 30});
        // The tool's number tags the failure message.
        ASSERT_EQ(blocks().size(), 1u) << int(tool);
        editor->Undo();
        EXPECT_TRUE(blocks().empty()) << int(tool);
    }
}

TEST_F(EditorInsertTool, TheSnapPointToolAddsAPointToTheFocusedBlock)
{
    Rect& a = add<Rect>("A", 10, 10, 20, 10);
    editor->setBlockInsertMode(Tool::bimInsertSnapPoint);
    // With nothing focused, the tool acts like selection, and the empty space selects nothing.
    click(at(50, 30)); // nothing focused: works as selection, on empty space
    EXPECT_EQ(a.point(QStringLiteral("snappoint")), nullptr);
    // A press on A focuses it, so the next click has a block to add the point to.
    click(at(15, 15));
    EXPECT_EQ(editor->FocusedBlock(), &a);
    // (50, 30) lies outside A's 10..30 by 10..20. The point is added there anyway, in A's own
    // coordinates.
    click(at(50, 30));
    const BlockPoint* added = a.point(QStringLiteral("snappoint"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Kind, PointKind::pkSnapPoint);
    // Converted back to world coordinates, the point's x lands within 0.2 mm of the click.
    EXPECT_NEAR(a.ownToWorldPoint(added->pos()).x(), 50, 0.2);
    // The tool adds no new block.
    EXPECT_TRUE(blocks().size() == 1u);
}

TEST_F(EditorInsertTool, TheClassToolIsDroppedWithANewDocument)
{
    editor->InsertBlockClass(*findBlockClass("Cube"));
    // Loading a new document puts the editor back in selection mode.
    editor->SetDocument(labelDocument());
    EXPECT_EQ(editor->BlockInsertMode(), Tool::bimSelect);
}

// ---- the preview

struct PreviewRow {
    const char* name;
    Tool tool;
    // Whether the gesture is made with clicks or with one held press.
    bool pointByPoint;
};

class ToolPreview : public EditorInsertTool, public ::testing::WithParamInterface<PreviewRow> {};

// Half-transparent green on the white label.
int greenPixels(const QImage& image)
{
    // Counts strongly green pixels with little red and blue; the loose limits also match the
    // half-transparent preview blended onto white.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 200 && c.red() < 160 && c.blue() < 160;
        }
    return count;
}

TEST_P(ToolPreview, IsDrawnDottedInGreenWhileTheGestureRuns)
{
    const PreviewRow row = GetParam();
    arm(row.tool);
    // With the grid off, the green pixels can come only from the preview.
    editor->setShowGrid(false);
    const QList<QPointF> path{{10, 10}, {30, 25}, {50, 12}, {60, 30}, {70, 15}};
    if (row.pointByPoint) {
        // Four clicks, then a hover to the fifth point, so the moving point draws the last segment
        // of the preview.
        for (const QPointF& p : path.first(4))
            clickAt(p);
        moveTo(at(path.back()), Qt::NoButton);
    } else {
        // A drag tool is pressed and moved through the remaining points without a release, leaving
        // the gesture under way.
        press(at(path.front()));
        for (const QPointF& p : path.mid(1))
            moveTo(at(p));
    }
    // Lets the pending repaint run before the viewport is grabbed.
    settle();
    const int during = greenPixels(editor->viewport()->grab().toImage());
    EXPECT_GT(during, 40);
    // Escape ends the gesture before the release, so the second grab must show no preview at all.
    key(Qt::Key_Escape, {});
    release(at(path.back()));
    settle();
    EXPECT_EQ(greenPixels(editor->viewport()->grab().toImage()), 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolPreview,
                         ::testing::Values(PreviewRow{"Line", Tool::bimInsertLine, false},
                                           PreviewRow{"Rect", Tool::bimInsertRect, false},
                                           PreviewRow{"Ellipse", Tool::bimInsertEllipse, false},
                                           PreviewRow{"Polygon", Tool::bimInsertPolygon, true},
                                           PreviewRow{"Polyline", Tool::bimInsertPolyline, true},
                                           PreviewRow{"Spline", Tool::bimInsertSpline, false},
                                           PreviewRow{"FillSpline", Tool::bimInsertFillSpline, false},
                                           PreviewRow{"Bezier", Tool::bimInsertBezier, true},
                                           PreviewRow{"FillBezier", Tool::bimInsertFillBezier, true},
                                           PreviewRow{"BlockClass", Tool::bimInsertBlockClass, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::testing
