/*
 * Publishes fill settings and texture pictures as stored properties. Colours are written as signed
 * 32-bit integers, and the texture is written only when it holds a picture. assign copies a fill
 * but keeps this texture when the source has none.
 */
#include "model/document/FillStyle.h"

#include "model/document/PropertyBuilders.h"

namespace kalvora {

const ClassInfo& PictureObject::staticClassInfo()
{
    // An empty picture is written as empty bytes. Reading always replaces the picture with one
    // built from the bytes.
    static const ClassInfo info(
        "TPicture", nullptr,
        {prop::binary<PictureObject>(
            "Data", access<PictureObject, QByteArray>(
                        [](const PictureObject& p) { return p.picture.isEmpty() ? QByteArray() : p.picture.toData(); },
                        [](PictureObject& p, const QByteArray& data) { p.picture = Picture::fromData(data); }))});
    return info;
}

const ClassInfo& PictureObject::classInfo() const
{
    return staticClassInfo();
}

const ClassInfo& FillStyle::staticClassInfo()
{
    using F = FillStyle;
    // Each colour is read as signed 32-bit, so the default white 0xFFFFFFFF is written as -1, and
    // Argb(-1) gives back 0xFFFFFFFF on reading. Texture is skipped while its picture is empty.
    static const ClassInfo info(
        "FillStyle", nullptr,
        {
            prop::integer<F>("Alpha", field<F, std::int64_t>(&F::Alpha)),
            prop::integer<F>("Color",
                             access<F, std::int64_t>([](const F& f) { return std::int64_t(std::int32_t(f.Color)); },
                                                     [](F& f, std::int64_t v) { f.Color = Argb(v); })),
            prop::enumeration<F>("Style", fillStyleTypeInfo(), field<F, int>(&F::Style)),
            prop::enumeration<F>("Pattern", fillPatternTypeInfo(), field<F, int>(&F::Pattern)),
            prop::integer<F>("PatternColor", access<F, std::int64_t>(
                                                 [](const F& f) { return std::int64_t(std::int32_t(f.PatternColor)); },
                                                 [](F& f, std::int64_t v) { f.PatternColor = Argb(v); })),
            prop::integer<F>(
                "GradientColor",
                access<F, std::int64_t>([](const F& f) { return std::int64_t(std::int32_t(f.GradientColor)); },
                                        [](F& f, std::int64_t v) { f.GradientColor = Argb(v); })),
            prop::real<F>("GradientAngle", field<F, double>(&F::GradientAngle)),
            prop::storedWhen(prop::object<F>("Texture", PictureObject::staticClassInfo(), &F::Texture),
                             [](const Persistent& o) { return !static_cast<const F&>(o).Texture.picture.isEmpty(); }),
            prop::enumeration<F>("TextureWrap", wrapModeInfo(), field<F, int>(&F::TextureWrap)),
        });
    return info;
}

const ClassInfo& FillStyle::classInfo() const
{
    return staticClassInfo();
}

void FillStyle::assign(const FillStyle& other)
{
    Color = other.Color;
    Style = other.Style;
    Pattern = other.Pattern;
    PatternColor = other.PatternColor;
    GradientColor = other.GradientColor;
    GradientAngle = other.GradientAngle;
    // Because this goes through setTexture, a source without a texture leaves this texture as it
    // was instead of clearing it.
    setTexture(other.Texture.picture);
}

void FillStyle::setTexture(const Picture& picture)
{
    if (!picture.isEmpty())
        Texture.picture = picture;
}

} // namespace kalvora
