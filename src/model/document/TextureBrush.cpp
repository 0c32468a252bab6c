#include "model/document/TextureBrush.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvora {

namespace {

constexpr double fallbackDpi = 96;
constexpr int maxClampSide = 4096; // beyond this a clamped picture repeats after all

// One tile of a flipping wrap: the picture beside (and below) its mirror images.
QImage flippedTile(const QImage& image, bool flipX, bool flipY)
{
    const int w = image.width(), h = image.height();
    QImage tile(w * (flipX ? 2 : 1), h * (flipY ? 2 : 1), QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.drawImage(0, 0, image);
    if (flipX)
        painter.drawImage(w, 0, image.mirrored(true, false));
    if (flipY)
        painter.drawImage(0, h, image.mirrored(false, true));
    if (flipX && flipY)
        painter.drawImage(w, h, image.mirrored(true, true));
    return tile;
}

// Picture pixels needed along one axis so that a tile of that size, repeated, shows the
// picture once at the origin and nothing else over [low, high] (in picture pixels).
int clampSide(int imageSide, double low, double high)
{
    const double reach = std::max(high, double(imageSide)) + std::max(0.0, -low) + 1;
    return std::clamp(int(std::ceil(reach)), imageSide, std::max(imageSide, maxClampSide));
}

QImage clampedTile(const QImage& image, const QRectF& box, QPointF pixelSize)
{
    const int w = clampSide(image.width(), box.left() / pixelSize.x(), box.right() / pixelSize.x());
    const int h = clampSide(image.height(), box.top() / pixelSize.y(), box.bottom() / pixelSize.y());
    QImage tile(w, h, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.drawImage(0, 0, image);
    return tile;
}

} // namespace

QPointF imageDpi(const QImage& image)
{
    // Readers leave a picture without a resolution at QImage's default one.
    const QImage plain(1, 1, QImage::Format_ARGB32);
    auto dpi = [](int dotsPerMeter, int unset) {
        return dotsPerMeter > 0 && dotsPerMeter != unset ? dotsPerMeter * 0.0254 : fallbackDpi;
    };
    return {dpi(image.dotsPerMeterX(), plain.dotsPerMeterX()), dpi(image.dotsPerMeterY(), plain.dotsPerMeterY())};
}

QBrush textureBrush(const QImage& image, WrapMode wrap, const QRectF& box)
{
    if (image.isNull())
        return QBrush(Qt::NoBrush);
    const QPointF dpi = imageDpi(image);
    const QPointF pixelSize(25.4 / dpi.x(), 25.4 / dpi.y());
    QImage tile;
    switch (wrap) {
    case WrapMode::WrapModeTileFlipX: tile = flippedTile(image, true, false); break;
    case WrapMode::WrapModeTileFlipY: tile = flippedTile(image, false, true); break;
    case WrapMode::WrapModeTileFlipXY: tile = flippedTile(image, true, true); break;
    case WrapMode::WrapModeClamp: tile = clampedTile(image, box.normalized(), pixelSize); break;
    default: tile = image; break;
    }
    QBrush brush(tile);
    brush.setTransform(QTransform::fromScale(pixelSize.x(), pixelSize.y()));
    return brush;
}

} // namespace kalvora
