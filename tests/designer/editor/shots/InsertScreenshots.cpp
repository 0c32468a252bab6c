// insert_screenshots OUT_FOLDER: pictures of the insert tools for a person to look at (run by
// tests/designer/screenshots.sh under Xvfb). On a 190 x 125 mm label every insert tool makes one
// block with its own gesture, in a grid, and the first figure of each gallery submenu follows;
// a second picture holds every gallery figure, and a third a polygon's preview half made.

#include "designer/mainwindow/GalleryMenus.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/BlockClasses.h"
#include "surface/BlockEditor.h"
#include "SaveShot.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

using namespace kalvora;
using kalvora::shots::save;
using Tool = TBlockInsertMode;

namespace {

// A grid of cells over the label.
struct Grid {
    // Cells per row: a cell's column is index % columns and its row is index / columns.
    int columns;
    // Cell size in millimetres, counting the 3 mm margin on each side that cell() takes off.
    double width;
    double height;
};
// Six columns of 30 mm from the 5 mm start end at 185 mm, inside the 190 mm label width.
constexpr Grid ToolGrid{6, 30, 24};
// Ten 18 mm columns also end at 185 mm; the smaller cells let the full gallery fit on one label.
constexpr Grid GalleryGrid{10, 18, 20};

// Each call gives a new empty millimetre label, so the grid coordinates are paper millimetres, and
// SetDocument with it clears the previous picture's blocks.
std::unique_ptr<BlockDocument> bigLabel()
{
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    document->Paper().Width = 190;
    document->Paper().Height = 125;
    return document;
}

class Driver {
public:
    // Only a reference is kept, so the editor must outlive the Driver.
    explicit Driver(TBlockEditor& editor) : m_editor(editor) {}

    // The result depends on the editor's scale and view when it is called, so the Driver is only
    // used after ResetView.
    QPoint at(QPointF p) const { return m_editor.WorldToClient(p.x(), p.y()); }

    // The cell's inner box: a margin of 3 mm on each side.
    static QRectF cell(const Grid& grid, int index)
    {
        const QPointF corner(5 + grid.width * (index % grid.columns), 5 + grid.height * (index / grid.columns));
        return QRectF(corner + QPointF(3, 3), QSizeF(grid.width - 6, grid.height - 6));
    }

    // The i-th move goes i/steps of the way, so the last move lands on `to` before the release.
    // With 8 steps, the moves are at 1/8, 2/8 and so on up to 8/8.
    void drag(QPointF from, QPointF to, int steps = 8)
    {
        QTest::mousePress(m_editor.viewport(), Qt::LeftButton, {}, at(from));
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(m_editor.viewport(), at(from + (to - from) * (double(i) / steps)));
        QTest::mouseRelease(m_editor.viewport(), Qt::LeftButton, {}, at(to));
    }

    // A wave through the cell, sampled every 2 mm.
    void freehand(const QRectF& box)
    {
        QTest::mousePress(m_editor.viewport(), Qt::LeftButton, {}, at(box.bottomLeft()));
        for (double x = 0; x <= box.width(); x += 2) {
            const double y = box.center().y() + box.height() / 2 * std::cos(x / box.width() * 2 * M_PI);
            QTest::mouseMove(m_editor.viewport(), at(QPointF(box.left() + x, y)));
        }
        QTest::mouseRelease(m_editor.viewport(), Qt::LeftButton, {}, at(box.bottomRight()));
    }

    // The list must not be empty. Each point is first hovered and then clicked, and the last point
    // gets a double-click as well.
    void clicks(const QList<QPointF>& points)
    {
        for (const QPointF& p : points.first(points.size() - 1)) {
            QTest::mouseMove(m_editor.viewport(), at(p));
            QTest::mouseClick(m_editor.viewport(), Qt::LeftButton, {}, at(p));
        }
        QTest::mouseMove(m_editor.viewport(), at(points.back()));
        QTest::mouseClick(m_editor.viewport(), Qt::LeftButton, {}, at(points.back()));
        QTest::mouseDClick(m_editor.viewport(), Qt::LeftButton, {}, at(points.back()));
    }

    // The gesture follows the tool: point-by-point shapes are clicked, spline tools are drawn
    // freehand, and every other tool is dragged across the box.
    void insert(Tool tool, const QRectF& box)
    {
        m_editor.setBlockInsertMode(tool);
        const QList<QPointF> zigzag{box.bottomLeft(), box.topLeft() + QPointF(box.width() / 3, 0),
                                    box.bottomLeft() + QPointF(box.width() * 2 / 3, 0), box.topRight()};
        switch (tool) {
        case Tool::bimInsertPolygon:
        // The first three zigzag points, then the bottom-right corner in place of the top-right
        // one.
        case Tool::bimInsertPolyline: clicks(zigzag.first(3) << box.bottomRight()); break;
        case Tool::bimInsertBezier:
        case Tool::bimInsertFillBezier: clicks(zigzag); break;
        case Tool::bimInsertSpline:
        case Tool::bimInsertFillSpline: freehand(box); break;
        default: drag(box.topLeft(), box.bottomRight()); break;
        }
        // Each insert leaves the editor in select mode, so the next tool starts from the same
        // state.
        m_editor.setBlockInsertMode(Tool::bimSelect);
    }

    void insertClass(const char* className, const QRectF& box)
    {
        // The class name must be registered, because the lookup result is dereferenced without a
        // check.
        m_editor.InsertBlockClass(*findBlockClass(className));
        drag(box.topLeft(), box.bottomRight());
        m_editor.setBlockInsertMode(Tool::bimSelect);
    }

private:
    TBlockEditor& m_editor;
};

// Every tool the main window offers, in the insert toolbar's order.
constexpr Tool Tools[] = {
    Tool::bimInsertLine,
    Tool::bimInsertRect,
    Tool::bimInsertRoundRect,
    Tool::bimInsertEllipse,
    Tool::bimInsertPolygon,
    Tool::bimInsertPolyline,
    Tool::bimInsertSpline,
    Tool::bimInsertFillSpline,
    Tool::bimInsertBezier,
    Tool::bimInsertFillBezier,
    Tool::bimInsertYaziYaz,
    Tool::bimInsertStretchText,
    Tool::bimInsertBezierText,
    Tool::bimInsertZenginYazi,
    Tool::bimInsertSembolYazi,
    Tool::bimInsertImage,
    Tool::biminsertYeniBarkod,
    Tool::bimQrcode,
    Tool::bimInsertBarkodDatamatrix,
    Tool::bimGS1Datamatrix,
    Tool::bimInsertBarkodPDF417,
    Tool::bimInsertOleBlock,
    Tool::bimInsertText,
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: insert_screenshots OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    TBlockEditor editor;
    editor.setScale(1.5f);
    editor.setShowGrid(false);
    editor.setShowRulers(true);
    editor.SetDocument(bigLabel());
    editor.resize(1260, 860);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    editor.ResetView();
    Driver driver(editor);

    // The index is not reset between the loops, so the first gallery figures take the cells after
    // the last tool.
    int index = 0;
    for (Tool tool : Tools)
        driver.insert(tool, Driver::cell(ToolGrid, index++));
    for (const app::GalleryMenu& menu : app::galleryMenus())
        driver.insertClass(menu.entries.front().className, Driver::cell(ToolGrid, index++));
    if (!save(editor, out, QStringLiteral("insert-tools.png")))
        return 1;

    editor.SetDocument(bigLabel());
    // The gallery picture starts again from cell 0 on a fresh label.
    index = 0;
    for (const app::GalleryMenu& menu : app::galleryMenus())
        for (const app::GalleryEntry& entry : menu.entries)
            driver.insertClass(entry.className, Driver::cell(GalleryGrid, index++));
    if (!save(editor, out, QStringLiteral("insert-gallery.png")))
        return 1;

    // A Bézier half made: four clicks, the mouse resting on a fifth point.
    editor.SetDocument(bigLabel());
    editor.setBlockInsertMode(Tool::bimInsertFillBezier);
    // Only single clicks and no double-click, so the figure stays unfinished and the editor draws
    // its preview to the resting mouse.
    for (const QPointF p : {QPointF(20, 100), QPointF(50, 20), QPointF(100, 20), QPointF(130, 100)}) {
        QTest::mouseMove(editor.viewport(), driver.at(p));
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, driver.at(p));
    }
    QTest::mouseMove(editor.viewport(), driver.at(QPointF(170, 60)));
    return save(editor, out, QStringLiteral("insert-preview.png")) ? 0 : 1;
}
