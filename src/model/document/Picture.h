#pragma once

// A picture as a design stores it: the name of its picture class and that class's own data,
// kept byte for byte so that a design survives a save unchanged.

#include <QByteArray>
#include <QImage>

namespace kalvora {

struct Picture {
    QByteArray className; // "TBitmap", "TJPEGImage", "TPngImage", "TGIFImage", "TMetafile", ...
    QByteArray ownData;   // the class's own data, count prefix included where the class has one

    bool isEmpty() const { return className.isEmpty(); }
    void clear()
    {
        className.clear();
        ownData.clear();
    }

    // The "Data" of a picture property: a length byte, the class name, the own data; a lone
    // zero byte when empty. `fromData` throws std::runtime_error on a malformed record.
    QByteArray toData() const;
    static Picture fromData(const QByteArray& data);

    // A bitmap's own data (the layout of an image block's picture) and back.
    static Picture fromBitmapData(const QByteArray& ownData);

    // The file image inside the own data (the BMP, JPEG, PNG, GIF or metafile bytes).
    QByteArray fileImage() const;
    // Decodes the picture; a null image when it holds nothing Qt can read.
    QImage image() const;
    // A picture from an image file's bytes, its class chosen by the file's signature.
    static Picture fromFileImage(const QByteArray& file);
};

} // namespace kalvora
