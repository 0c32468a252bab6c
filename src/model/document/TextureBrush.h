#pragma once

// Texture fills: a picture repeated (or not) over the document at its physical size.

#include "model/document/StyleTypes.h"

#include <QBrush>
#include <QImage>
#include <QRectF>

namespace kalvora {

// The picture's resolution in dots per inch (x, y); 96 where the picture names none.
// (A picture that states exactly QImage's default resolution counts as naming none.)
QPointF imageDpi(const QImage& image);

// A brush that lays `image` from the origin of the painter's coordinates, one picture pixel
// covering 25.4 / dpi units, repeated as `wrap` says. With WrapModeClamp the picture is laid
// once and the rest of `box` stays unpainted. A null image gives Qt::NoBrush.
QBrush textureBrush(const QImage& image, WrapMode wrap, const QRectF& box);

} // namespace kalvora
