#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace kalvora::app {

// What the left button does in the preview: select, drag the view, zoom in, zoom out.
enum class PreviewMode { Normal = 0, Hand = 1, ZoomIn = 2, ZoomOut = 3 };

// The gap in pixels around and between the preview's pages.
inline constexpr int PageGap = 10;
// The zoom stays within these bounds when the user zooms step by step.
inline constexpr double MinZoom = 0.1;
inline constexpr double MaxZoom = 10;
inline constexpr double ZoomStep = 0.1;

// Nearest whole number, halves to the even neighbour.
int roundHalfEven(double value);

// The page in page units: the printer page size divided by the printer resolution. A value of 0
// or below leaves the size it would replace.
QSizeF pageSizeInUnits(QSize printerPage, QSize resolution);

// A page as wide as the area less a vertical scroll bar and the gaps.
double fitWidthZoom(QSize area, int scrollBarExtent, QSizeF page);
// One whole page visible; with more than one page a vertical scroll bar takes its width.
double fitPageZoom(QSize area, int scrollBarExtent, QSizeF page, int pageCount);
// One zoom step in the mode (in or out), kept within the bounds; other modes keep the zoom.
double steppedZoom(double zoom, PreviewMode mode);
// Space: normal becomes hand, every other mode normal.
PreviewMode modeAfterSpace(PreviewMode mode);

// How many pages of the given pixel width fit side by side in the width (at least one).
int columnsThatFit(int width, int pageWidth);
// Where page `index` lies in the whole laid-out area, `columns` pages to a row.
QRect pagePlace(int index, int columns, QSize pagePixels);
// The size of the whole laid-out area.
QSize laidOutSize(int pageCount, int columns, QSize pagePixels);

// The status bar: "Sayfa: n / m" and "Büyütme: z%".
QString pageStatusText(int selectedIndex, int pageCount);
QString zoomStatusText(double zoom);

} // namespace kalvora::app
