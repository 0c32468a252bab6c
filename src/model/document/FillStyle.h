#pragma once

#include "model/document/Color.h"
#include "model/document/Picture.h"
#include "model/document/Schema.h"
#include "model/document/StyleTypes.h"

#include <QBrush>
#include <QRectF>
#include <QTransform>

namespace kalvora {

// The picture of a texture fill as a published object (its "Data" is written under
// Fill.Texture.Data).
class PictureObject : public Persistent {
public:
    Picture picture;
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// How a block's inside is painted.
class FillStyle : public Persistent {
public:
    std::uint8_t Alpha = 255;
    Argb Color = 0xFFFFFFFF;
    FillStyleType Style = FillStyleType::FillSolid;
    FillPatternType Pattern = FillPatternType::Horizontal;
    Argb PatternColor = 0xFF000000;
    Argb GradientColor = 0xFF000000;
    double GradientAngle = 0;
    PictureObject Texture;
    WrapMode TextureWrap = WrapMode::WrapModeTile;

    // Copies everything but Alpha and TextureWrap.
    void assign(const FillStyle& other);
    // Takes a copy of the picture; an empty picture leaves the texture as it was.
    void setTexture(const Picture& picture);

    // The brush for a block whose box runs from the `lefttop` to the `rightbottom` point.
    QBrush MakeBrush(const QRectF& box) const;
    // The same, with hatch cells laid on the device pixel grid of a painter whose
    // `deviceTransform()` is given (blocks paint with this one).
    QBrush MakeBrush(const QRectF& box, const QTransform& deviceTransform) const;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
