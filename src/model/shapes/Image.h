#pragma once

#include "model/document/Block.h"
#include "model/document/Picture.h"

namespace kalvora {

// The picture of an image block as a published object. Its "Data" is a bitmap's own data
// without a class name (written under Image.Data).
class BitmapObject : public Persistent {
public:
    Picture picture;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// A picture in the box: embedded in the design (`Gomulu`) or kept by file name.
class Image : public Block {
public:
    Image();

    // The published property `Image`.
    const Picture& picture() const { return m_image.picture; }
    // A metafile is kept as it is and is never embedded (`Gomulu` becomes False); every other
    // picture becomes a bitmap.
    void setPicture(const Picture& picture);

    bool Orantili = true; // keep the picture's proportions, centred in the box
    QString DosyaIsmi = QStringLiteral("isimsiz");
    bool Gomulu = false;    // declared default True: a design without the line embeds
    bool YatayAyna = false; // mirror horizontally
    bool DikeyAyna = false; // mirror vertically

    void propertiesRead(const std::vector<QByteArray>& paths) override;

    // The picture as drawn: the embedded bitmap, the file `DosyaIsmi` when the picture is
    // neither embedded nor data-bound, or the picture of the data field; mirrored as asked.
    // A null image when nothing could be read.
    QImage drawableImage() const;
    // The picture centred in the box keeping its proportions, or stretched over the box; the
    // placeholder picture when nothing can be read.
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

private:
    QImage pictureOfDataField() const;
    BitmapObject m_image;
};

} // namespace kalvora
