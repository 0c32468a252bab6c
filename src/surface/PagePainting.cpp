/*
 * Paints the view background in client pixels. The blank view gets a white drawing region. The
 * page view gets a grey desk, a dark shadow shifted 3 pixels right and down, and then the white
 * page. Both painters find the page through pageClientRect, which maps the page corners with
 * WorldToClient.
 */
#include "surface/PagePainting.h"

#include <QPainter>

namespace kalvora {

namespace {
constexpr QRgb Desk = 0xFF808080;
constexpr QRgb Shadow = 0xFF202020;
constexpr int ShadowPixels = 3;
} // namespace

QRect pageClientRect(const ViewMapping& m, const ViewLayout& l)
{
    const QPoint topLeft = WorldToClient(m, QPointF(0, 0));
    const QPoint bottomRight = WorldToClient(m, QPointF(l.page.width(), l.page.height()));
    // The size is the difference of the two corners, so the bottom-right pixel is left out. For
    // example, corners (30,30) and (130,80) give 100 x 50 pixels covering x 30 to 129.
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QRect drawingRegion(QSize client, int ruler)
{
    // The max keeps the rectangle empty rather than negative when the client is smaller than the
    // ruler.
    return QRect(ruler, ruler, std::max(0, client.width() - ruler), std::max(0, client.height() - ruler));
}

void paintBackground(QPainter& p, const ViewMapping& m, const ViewLayout& l, TViewKind kind, QSize client)
{
    const QRect shown = drawingRegion(client, m.ruler);
    if (kind == TViewKind::vkBlank) {
        p.fillRect(shown, Qt::white);
        return;
    }
    p.fillRect(shown, QColor::fromRgba(Desk));
    const QRect page = pageClientRect(m, l);
    const QColor shadow = QColor::fromRgba(Shadow);
    // For a page covering x 30..129 and y 30..79, the right strip is x 130..132, y 33..82, and the
    // bottom strip is x 33..129, y 80..82, so the right strip also fills the corner.
    p.fillRect(QRect(page.right() + 1, page.top() + ShadowPixels, ShadowPixels, page.height()), shadow);
    p.fillRect(QRect(page.left() + ShadowPixels, page.bottom() + 1, page.width() - ShadowPixels, ShadowPixels), shadow);
    // The page is filled last, so it covers anything drawn under it.
    p.fillRect(page, Qt::white);
}

void paintPageBorder(QPainter& p, const ViewMapping& m, const ViewLayout& l)
{
    // Filled one-pixel strips on the page's outermost pixels: a whole logical pixel on any
    // screen, where a pen would take one device pixel and leave a gap on high-density screens.
    const QRect page = pageClientRect(m, l);
    const QColor black(Qt::black);
    // The right() and bottom() values are the last pixels inside the page, so all four strips lie
    // on the page itself.
    p.fillRect(QRect(page.left(), page.top(), page.width(), 1), black);
    p.fillRect(QRect(page.left(), page.bottom(), page.width(), 1), black);
    p.fillRect(QRect(page.left(), page.top(), 1, page.height()), black);
    p.fillRect(QRect(page.right(), page.top(), 1, page.height()), black);
}

} // namespace kalvora
