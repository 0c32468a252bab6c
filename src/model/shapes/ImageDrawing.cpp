// How an image block finds and draws its picture.

#include "model/shapes/Image.h"

#include "model/document/PaperOptions.h"
#include "model/shapes/Bitmap.h"
#include "model/shapes/OutlineHit.h"
#include "script/ScriptContext.h"

#include <QFile>
#include <QPainter>

namespace kalvora {

namespace {

QImage imageOfFile(const QString& path)
{
    // An empty path or a file that cannot be opened gives a null image; otherwise the whole file
    // is decoded as a picture.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return Picture::fromFileImage(file.readAll()).image();
}

} // namespace

QImage Image::pictureOfDataField() const
{
    // The record hands field values as text; a picture field arrives as its bytes, one
    // character per byte.
    const PaperOptions* options = paper();
    // Without a paper, a running script or a current record the result is null, and drawableImage
    // then falls back to the placeholder.
    if (!options || !options->RunScript || !options->RunScript->record)
        return {};
    const auto field = options->RunScript->record->field(DataVeriText);
    if (!field || !std::holds_alternative<QString>(field->value))
        return {};
    // toLatin1 turns each character back into the one byte it carries.
    return Picture::fromFileImage(std::get<QString>(field->value).toLatin1()).image();
}

QImage Image::drawableImage() const
{
    QImage image;
    const bool dataBound = DataVeri && !DataVeriText.trimmed().isEmpty();
    // The source is chosen in order: the data field for a non-embedded, data-bound block; the file
    // DosyaIsmi for a non-embedded, unbound block whose picture is not a metafile; otherwise the
    // stored picture, which also covers DataVeri set with blank text.
    if (!Gomulu && dataBound)
        image = pictureOfDataField();
    else if (!Gomulu && !DataVeri && picture().className != "TMetafile")
        image = imageOfFile(DosyaIsmi);
    else
        image = picture().image();
    // Only a failed data-field lookup falls back to the placeholder here; a missing file stays
    // null, and Draw handles that.
    if (image.isNull() && !Gomulu && dataBound)
        image = placeholderBitmap().image();
    if (image.isNull())
        return image;
    return image.mirrored(YatayAyna, DikeyAyna);
}

void Image::Draw(QPainter& painter)
{
    const QImage image = drawableImage();
    // A null image draws the placeholder stretched over the box, without mirroring.
    if (image.isNull() || image.width() <= 0) {
        painter.drawImage(box(), placeholderBitmap().image());
        return;
    }
    QRectF target = box();
    if (Orantili) {
        // Example: a 100 x 50 block and a 40 x 40 image give s = min(2.5, 1.25) = 1.25, so a 50 x
        // 50 target at (25, 0).
        const double s = std::min(Width() / image.width(), Height() / image.height());
        const QSizeF size(image.width() * s, image.height() * s);
        target = QRectF(QPointF((Width() - size.width()) / 2, (Height() - size.height()) / 2), size);
    }
    painter.save();
    // save and restore keep smooth scaling from reaching later drawing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

bool Image::HitTest(double x, double y) const
{
    return insideBox(*this, x, y);
}

} // namespace kalvora
