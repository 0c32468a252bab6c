/*
 * Tests the label preview. walkPreview draws a document's labels into page pictures while a
 * Tgosteronizleme window reports progress. Tonizleme and TNicePreview then show those pictures
 * with zoom, page selection, Space-driven mode changes and PNG export. The layout helpers
 * (steppedZoom, the fit functions, columnsThatFit and the status texts) are checked as plain
 * functions. Documents come from test::makeDocument, whose 6 x 2 sheet puts 12 labels on a page.
 * The window tests use blankPages with an A4 page size in millimetres.
 */
#include "designer/preview/PreviewControl.h"
#include "designer/preview/PreviewLayout.h"
#include "designer/preview/PreviewRun.h"
#include "designer/preview/PreviewWindow.h"
#include "designer/printing/StatusWindow.h"

#include "PrintTestSupport.h"
#include "TestSupport.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

TEST(PreviewRun, ThirteenLabelsOnTwoSheets)
{
    // A 12-cell sheet holds 12 of the 13 labels, and the 13th starts a second page.
    auto document = test::makeDocument(13);
    Tgosteronizleme status;
    const auto pages = walkPreview(*document, nullptr, status);
    EXPECT_EQ(pages.size(), 2u) << "12 cells on the first sheet, 1 on the second";
    // The text is read after the walk ends, so it holds the last label number and the page count,
    // each padded on the left.
    EXPECT_EQ(status.status(), QStringLiteral(" Etiket:         13\n Sayfa :          2"))
        << "the last label and the sheet, right-aligned in ten places";
    // After the walk the status window is hidden and PrintMode is back at 0, so CallbackBlock no
    // longer reports draws.
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(document->Paper().PrintMode, 0);
}

TEST(PreviewRun, ClosingTheStatusWindowStopsTheWalk)
{
    test::CallbackBlock* block = nullptr;
    // `block` receives the CallbackBlock so the test can hook its draws; uncancelled, 100 labels
    // would need 9 pages.
    auto document = test::makeDocument(100, &block);
    Tgosteronizleme status;
    int drawn = 0;
    // This fires only while PrintMode is 1, with the run's label number; closing the window during
    // label 5 sets its tag to 1, which the walk checks before the next label.
    block->drawn = [&](int labelNo) {
        ++drawn;
        if (labelNo == 5)
            status.close();
    };
    const auto pages = walkPreview(*document, nullptr, status);
    EXPECT_EQ(status.tag(), 1);
    // Labels 1 to 5 are drawn and label 6 never starts; five labels fit on the first page.
    EXPECT_EQ(drawn, 5) << "the walk stops after the label in progress";
    EXPECT_EQ(pages.size(), 1u);
}

std::vector<QPicture> blankPages(int count)
{
    // Each page records one 50 x 20 rectangle; the page size comes from the window's size
    // argument, not from the picture.
    std::vector<QPicture> pages(static_cast<std::size_t>(count));
    for (QPicture& page : pages) {
        QPainter painter(&page);
        painter.drawRect(QRectF(10, 10, 50, 20));
    }
    return pages;
}

TEST(PreviewWindow, OpensOnTheFirstPageFittedWhole)
{
    // {210, 297} is the page size in millimetres that every page is laid out with.
    Tonizleme window(blankPages(3), {210, 297});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Önizleme"));
    // Before the window is shown and laid out, the panel still holds its initial text.
    EXPECT_EQ(window.pagePanelText(), QStringLiteral("Sayfa: 1/100")) << "until the first change";
    window.show();
    // The pending layout events must run, or the fit zoom is computed on an unsettled viewport.
    QCoreApplication::processEvents(); // scroll bars settle
    TNicePreview& preview = *window.preview();
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.selectedIndex(), 0);
    EXPECT_EQ(preview.columns(), 1) << "a whole page shows the pages in one column";
    EXPECT_EQ(window.pagePanelText(), QStringLiteral("Sayfa: 1 / 3"));
    EXPECT_EQ(window.zoomPanelText(), zoomStatusText(preview.zoom()));
    // Millimetres times zoom, rounded half to even: at zoom 2.5 the height 742.5 becomes 742.
    const QSize page(roundHalfEven(210 * preview.zoom()), roundHalfEven(297 * preview.zoom()));
    EXPECT_LE(page.height() + 2 * PageGap, preview.viewport()->height()) << "one whole page visible";
}

TEST(PreviewWindow, SpaceSwitchesBetweenNormalAndHand)
{
    Tonizleme window(blankPages(1), {210, 297});
    window.show();
    TNicePreview& preview = *window.preview();
    QTest::keyClick(&preview, Qt::Key_Space);
    EXPECT_EQ(preview.mode(), PreviewMode::Hand);
    QTest::keyClick(&preview, Qt::Key_Space);
    EXPECT_EQ(preview.mode(), PreviewMode::Normal);
    // From a zoom mode, Space returns to Normal rather than switching to Hand.
    preview.setMode(PreviewMode::ZoomIn);
    QTest::keyClick(&preview, Qt::Key_Space);
    EXPECT_EQ(preview.mode(), PreviewMode::Normal) << "Space in zoom-in mode";
}

// A point of the viewport on page `index`, searched on a coarse grid.
QPoint pointOnPage(const TNicePreview& preview, int index)
{
    // This steps in 5-pixel strides and returns a point 2 pixels further in, or (-1, -1) if no
    // grid point hits `index`; index -1 finds a spot beside the pages.
    const QRect area = preview.viewport()->rect();
    for (int y = area.top(); y < area.bottom(); y += 5)
        for (int x = area.left(); x < area.right(); x += 5)
            if (preview.pageAt({x, y}) == index)
                return {x + 2, y + 2};
    return {-1, -1};
}

TEST(PreviewWindow, ClicksSelectAndZoom)
{
    Tonizleme window(blankPages(2), {210, 297});
    window.show();
    TNicePreview& preview = *window.preview();
    // At 0.3 an A4 page is about 63 x 89 pixels, small enough for two columns.
    preview.setZoom(0.3); // both pages side by side
    ASSERT_GE(preview.columns(), 2);
    const QPoint second = pointOnPage(preview, 1);
    ASSERT_NE(second, QPoint(-1, -1));
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(preview.selectedIndex(), 1);
    EXPECT_EQ(window.pagePanelText(), QStringLiteral("Sayfa: 2 / 2"));
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pointOnPage(preview, -1));
    EXPECT_EQ(preview.selectedIndex(), 1) << "a click beside the pages selects nothing";
    preview.setMode(PreviewMode::ZoomIn);
    // In ZoomIn mode a click both selects the page and raises the zoom one step, from 0.3 to 0.4.
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pointOnPage(preview, 0));
    EXPECT_EQ(preview.selectedIndex(), 0);
    EXPECT_NEAR(preview.zoom(), 0.4, 1e-9) << "one step of 0.1";
    EXPECT_EQ(window.zoomPanelText(), QStringLiteral("Büyütme: 40%"));
}

TEST(PreviewWindow, SavesAPageAsPng)
{
    Tonizleme window(blankPages(2), {210, 297});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ilk.png"));
    // 210 / 25.4 * 96 = 793.7 gives 794, and 297 / 25.4 * 96 = 1122.5 gives 1123.
    ASSERT_TRUE(window.preview()->savePage(0, file));
    const QImage image(file);
    EXPECT_EQ(image.size(), QSize(794, 1123)) << "210 x 297 mm at 96 dpi";
    // Index 5 is past the two pages, and a file in a folder that does not exist cannot be written;
    // both return false.
    EXPECT_FALSE(window.preview()->savePage(5, file));
    EXPECT_FALSE(window.preview()->savePage(0, dir.filePath(QStringLiteral("yok/ilk.png"))));
}

struct ZoomCase {
    double zoom;
    PreviewMode mode;
    double expected;
    const char* source;
};

TEST(PreviewLayout, ZoomStepsStayWithinBounds)
{
    // Steps are 0.1, clamped to 0.1..10: 9.95 + 0.1 gives 10, and 0.15 - 0.1 gives 0.1.
    const ZoomCase cases[] = {
        {1.0, PreviewMode::ZoomIn, 1.1, "one step in"},
        {1.0, PreviewMode::ZoomOut, 0.9, "one step out"},
        {9.95, PreviewMode::ZoomIn, 10, "at most 10"},
        {0.15, PreviewMode::ZoomOut, 0.1, "at least 0.1"},
        {2.0, PreviewMode::Hand, 2.0, "the hand keeps the zoom"},
    };
    for (const ZoomCase& c : cases)
        EXPECT_NEAR(steppedZoom(c.zoom, c.mode), c.expected, 1e-12) << c.source;
}

TEST(PreviewLayout, FitsAndTexts)
{
    const QSizeF a4(210, 297);
    // The width fit subtracts the 20-pixel scroll bar and a gap on each side, then divides by the
    // page width.
    EXPECT_DOUBLE_EQ(fitWidthZoom({450, 400}, 20, a4), (450 - 20 - 2 * PageGap) / 210.0);
    // With one page the tighter of the two fits wins; here it is the height, giving exactly 1.0.
    EXPECT_DOUBLE_EQ(fitPageZoom({450, 317}, 20, a4, 1), 1.0) << "the height decides";
    EXPECT_DOUBLE_EQ(fitPageZoom({250, 1000}, 20, a4, 2), (250 - 20 - 2 * PageGap) / 210.0)
        << "more pages: the scroll bar takes its width";
    EXPECT_GT(fitPageZoom({5, 5}, 20, a4, 1), 0) << "a tiny area still gives a zoom";
    EXPECT_EQ(pageSizeInUnits({210, 297}, {1, 1}), QSizeF(210, 297));
    EXPECT_EQ(pageStatusText(0, 13), QStringLiteral("Sayfa: 1 / 13"));
    EXPECT_EQ(zoomStatusText(0.625), QStringLiteral("Büyütme: 62%")) << "62.5 rounds to the even 62";
    EXPECT_EQ(zoomStatusText(0.875), QStringLiteral("Büyütme: 88%"));
    EXPECT_EQ(modeAfterSpace(PreviewMode::ZoomOut), PreviewMode::Normal);
    // 500 / 100 gives 4 columns, not 5, because the gaps take room; an area narrower than a page
    // still gets one column.
    EXPECT_EQ(columnsThatFit(500, 100), 4);
    EXPECT_EQ(columnsThatFit(50, 100), 1);
}

} // namespace
} // namespace kalvora::app
