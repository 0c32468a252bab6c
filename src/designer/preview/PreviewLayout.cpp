/*
 * Computes the preview's page size, fitted and stepped zooms, column count, page places and status
 * texts as free functions of plain sizes and counts, keeping no state. Fitted zooms take the gaps
 * and, where needed, a scroll bar off the area before dividing by the page size in page units; the
 * layout functions then work in pixels of one page at that zoom.
 */
#include "designer/preview/PreviewLayout.h"

#include <algorithm>
#include <cmath>

namespace kalvora::app {

namespace {

// A fitted zoom never reaches 0, however small the area.
constexpr double SmallestFit = 0.01;

} // namespace

int roundHalfEven(double value)
{
    // std::nearbyint rounds in the current rounding mode, which by default is to nearest with ties
    // to even: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

QSizeF pageSizeInUnits(QSize printerPage, QSize resolution)
{
    const double rx = resolution.width() > 0 ? resolution.width() : 1;
    const double ry = resolution.height() > 0 ? resolution.height() : 1;
    // A resolution of 0 or below counts as 1 and a page side below 1 counts as 1, so the size is
    // never zero or negative: page 210 x 297 at resolution 0 x 2 gives 210 x 148.5.
    return {std::max(printerPage.width(), 1) / rx, std::max(printerPage.height(), 1) / ry};
}

double fitWidthZoom(QSize area, int scrollBarExtent, QSizeF page)
{
    // Example: area width 500, scroll bar 17, page 210 wide gives room 500 - 17 - 20 = 463 and
    // zoom 463 / 210, about 2.2.
    const double room = area.width() - scrollBarExtent - 2 * PageGap;
    return std::max(room / page.width(), SmallestFit);
}

double fitPageZoom(QSize area, int scrollBarExtent, QSizeF page, int pageCount)
{
    // The smaller ratio makes the whole page fit. Example: area 478 x 400 with one page of 210 x
    // 297 gives 458 / 210, about 2.18, against 380 / 297, about 1.28, so the zoom is 1.28.
    const double width = area.width() - (pageCount > 1 ? scrollBarExtent : 0) - 2 * PageGap;
    const double height = area.height() - 2 * PageGap;
    return std::max(std::min(width / page.width(), height / page.height()), SmallestFit);
}

double steppedZoom(double zoom, PreviewMode mode)
{
    if (mode == PreviewMode::ZoomIn)
        return std::min(zoom + ZoomStep, MaxZoom);
    if (mode == PreviewMode::ZoomOut)
        return std::max(zoom - ZoomStep, MinZoom);
    return zoom;
}

PreviewMode modeAfterSpace(PreviewMode mode)
{
    return mode == PreviewMode::Normal ? PreviewMode::Hand : PreviewMode::Normal;
}

int columnsThatFit(int width, int pageWidth)
{
    if (pageWidth <= 0)
        return 1;
    // After the leading gap, each column takes a page plus one gap: width 700 and page 200 give
    // (700 - 10) / 210 = 3 columns.
    return std::max(1, (width - PageGap) / (pageWidth + PageGap));
}

QRect pagePlace(int index, int columns, QSize pagePixels)
{
    const int row = index / columns, column = index % columns;
    return QRect(PageGap + column * (pagePixels.width() + PageGap), PageGap + row * (pagePixels.height() + PageGap),
                 pagePixels.width(), pagePixels.height());
}

QSize laidOutSize(int pageCount, int columns, QSize pagePixels)
{
    // Rows round up, so 5 pages in 2 columns take 3 rows; with fewer pages than columns the width
    // covers only the pages shown.
    const int rows = pageCount > 0 ? (pageCount + columns - 1) / columns : 0;
    const int shown = std::min(pageCount, columns);
    return {PageGap + shown * (pagePixels.width() + PageGap), PageGap + rows * (pagePixels.height() + PageGap)};
}

QString pageStatusText(int selectedIndex, int pageCount)
{
    return QStringLiteral("Sayfa: %1 / %2").arg(selectedIndex + 1).arg(pageCount);
}

QString zoomStatusText(double zoom)
{
    return QStringLiteral("Büyütme: %1%").arg(roundHalfEven(zoom * 100));
}

} // namespace kalvora::app
