/*
 * Converts a Picture between its stored record, its class's own data and the raw image file. The
 * stored record is a length byte, the class name and the own data. For the bitmap, JPEG and
 * metafile classes, the own data wraps the file in a 32-bit little-endian byte count, which
 * withCount adds and fileImage strips; fromFileImage picks the class from the file's leading
 * bytes.
 */
#include "model/document/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <stdexcept>

namespace kalvora {

namespace {

// Classes whose own data begins with a 32-bit little-endian byte count.
enum class CountForm { None, Excluding, Including };

CountForm countForm(const QByteArray& className)
{
    if (className == "TBitmap" || className == "TJPEGImage")
        return CountForm::Excluding;
    if (className == "TMetafile")
        return CountForm::Including;
    return CountForm::None;
}

QByteArray withCount(const QByteArray& file, CountForm form)
{
    if (form == CountForm::None)
        return file;
    QByteArray out(4, '\0');
    // Including counts its own four bytes: a 100-byte metafile gets the prefix 104, a 100-byte
    // bitmap the prefix 100.
    const quint32 count = quint32(file.size()) + (form == CountForm::Including ? 4 : 0);
    qToLittleEndian(count, out.data());
    return out + file;
}

} // namespace

QByteArray Picture::toData() const
{
    // An empty picture is written as a lone zero byte, which fromData reads back as empty.
    if (isEmpty())
        return QByteArray(1, '\0');
    QByteArray out;
    out.append(char(className.size()));
    out.append(className);
    out.append(ownData);
    return out;
}

Picture Picture::fromData(const QByteArray& data)
{
    Picture p;
    if (data.isEmpty())
        return p;
    const int n = static_cast<unsigned char>(data[0]);
    if (n == 0)
        return p;
    // A name length running past the data is malformed; empty data or a zero length byte gives an
    // empty picture.
    if (data.size() < 1 + n)
        throw std::runtime_error("Invalid picture data");
    p.className = data.mid(1, n);
    p.ownData = data.mid(1 + n);
    return p;
}

Picture Picture::fromBitmapData(const QByteArray& ownData)
{
    Picture p;
    p.className = "TBitmap";
    p.ownData = ownData;
    return p;
}

QByteArray Picture::fileImage() const
{
    const CountForm form = countForm(className);
    if (form == CountForm::None)
        return ownData;
    if (ownData.size() < 4)
        return {};
    quint32 count = qFromLittleEndian<quint32>(ownData.constData());
    // An Including count under 4 gives an empty file, and the count is clamped to the bytes
    // actually present after the prefix.
    if (form == CountForm::Including)
        count = count >= 4 ? count - 4 : 0;
    return ownData.mid(4, qsizetype(qMin<quint64>(count, quint64(ownData.size() - 4))));
}

QImage Picture::image() const
{
    QByteArray file = fileImage();
    if (file.isEmpty())
        return {};
    QBuffer buffer(&file);
    QImageReader reader(&buffer);
    // Refuses images whose decoding would need more than 256 MB.
    reader.setAllocationLimit(256);
    return reader.read();
}

Picture Picture::fromFileImage(const QByteArray& file)
{
    Picture p;
    if (file.startsWith("BM"))
        p.className = "TBitmap";
    else if (file.startsWith("\xFF\xD8"))
        p.className = "TJPEGImage";
    else if (file.startsWith("\x89PNG"))
        p.className = "TPngImage";
    else if (file.startsWith("GIF8"))
        p.className = "TGIFImage";
    else if (file.startsWith(QByteArray("\x01\x00\x00\x00", 4)) || file.startsWith("\xD7\xCD\xC6\x9A"))
        p.className = "TMetafile";
    else
        p.className = "TPngImage";
    // Unrecognised signatures have been stored as TPngImage, a class with no count prefix.
    p.ownData = withCount(file, countForm(p.className));
    return p;
}

} // namespace kalvora
