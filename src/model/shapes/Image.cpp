/*
 * Publishes an image block's properties and keeps its picture in a BitmapObject, so the picture
 * streams as a nested "Image" object with a single "Data" property. That object is written only
 * when the block embeds a bitmap. setPicture turns any picture other than a metafile into a
 * bitmap. propertiesRead restores the declared embedded default for designs that omit the flag.
 */
#include "model/shapes/Image.h"

#include "model/document/PropertyBuilders.h"
#include "model/shapes/Bitmap.h"

namespace kalvora {

namespace {

constexpr char bitmapClass[] = "TBitmap";
constexpr char metafileClass[] = "TMetafile";

} // namespace

const ClassInfo& BitmapObject::staticClassInfo()
{
    using O = BitmapObject;
    static const ClassInfo info(
        "TBitmap", nullptr,
        {prop::binary<O>(
            "Data",
            access<O, QByteArray>(
                [](const O& o) { return o.picture.className == bitmapClass ? o.picture.ownData : QByteArray(); },
                [](O& o, const QByteArray& data) { o.picture = Picture::fromBitmapData(data); }))});
    return info;
}

const ClassInfo& BitmapObject::classInfo() const
{
    return staticClassInfo();
}

Image::Image()
{
    addCommonSnapPoints();
    // The placeholder stands until setPicture or a read replaces it.
    m_image.picture = placeholderBitmap();
}

void Image::setPicture(const Picture& picture)
{
    if (picture.className == metafileClass) {
        m_image.picture = picture;
        Gomulu = false;
    } else if (picture.className == bitmapClass) {
        m_image.picture = picture;
    } else {
        // Other classes are decoded to a QImage and re-encoded as BMP; a picture that fails to
        // decode gives a null image and so an empty bitmap.
        m_image.picture = bitmapPicture(picture.image());
    }
}

void Image::propertiesRead(const std::vector<QByteArray>& paths)
{
    // The match ignores case; when the stream holds the flag, its read value stands.
    for (const QByteArray& path : paths)
        if (path.compare("Gomulu", Qt::CaseInsensitive) == 0)
            return;
    // With no such line, the declared default True applies, even though the member starts as
    // false.
    Gomulu = true;
}

const ClassInfo& Image::staticClassInfo()
{
    using I = Image;
    const auto unless = WriteWhen::UnlessDefault;
    static const ClassInfo info(
        "Image", &Block::staticClassInfo(),
        {
            prop::storedWhen(prop::object<I>("Image", BitmapObject::staticClassInfo(), &I::m_image),
                             [](const Persistent& o) {
                                 const auto& image = static_cast<const I&>(o);
                                 return image.Gomulu && image.picture().className == bitmapClass;
                             }),
            prop::boolean<I>("Orantili", field<I, bool>(&I::Orantili), unless, true),
            prop::string<I>("DosyaIsmi", field<I, QString>(&I::DosyaIsmi)),
            prop::boolean<I>("Gomulu", field<I, bool>(&I::Gomulu), unless, true),
            prop::boolean<I>("YatayAyna", field<I, bool>(&I::YatayAyna), unless, false),
            prop::boolean<I>("DikeyAyna", field<I, bool>(&I::DikeyAyna), unless, false),
        },
        constructBlock<Image>);
    return info;
}

const ClassInfo& Image::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
