/*
 * Adapts a single block or a whole label document to PictureSource, the three callbacks the export
 * draws through. A block is wrapped in one BlockPicture shared by all three callbacks, while the
 * label is drawn from the live document through a pointer, so that document must outlive the
 * returned source.
 */
#include "designer/export/PictureSources.h"

#include "model/document/BlockDocument.h"
#include "model/document/LabelImage.h"
#include "surface/BlockPicture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <memory>

namespace kalvora::app {

namespace {

constexpr int LabelPdfDpi = 1200;

// Paper size converted from document units to inches, e.g. 100 by 50 with 25.4 units per inch
// gives about 3.94 by 1.97 inches.
QSizeF labelInches(const BlockDocument& document)
{
    const double perInch = unitsPerInch(document.unitType());
    return {document.Paper().Width / perInch, document.Paper().Height / perInch};
}

QByteArray labelSvg(BlockDocument& document, int dpi)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF inches = labelInches(document);
    // Pixel size is inches times dpi, rounded and kept at least 1, e.g. 2 inches at 96 dpi gives
    // 192; the view box matches it, so one user unit is one pixel.
    const QSize size(std::max(1, qRound(inches.width() * dpi)), std::max(1, qRound(inches.height() * dpi)));
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(dpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    paintScaled(generator, dpi / unitsPerInch(document.unitType()),
                [&document](QPainter& painter) { document.PaintDocument(painter); });
    return svg;
}

QByteArray labelPdf(BlockDocument& document)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The PDF always uses 1200 dots per inch whatever dpi the bitmaps use; the scale below maps
    // document units onto those dots.
    writer.setResolution(LabelPdfDpi);
    writer.setPageSize(QPageSize(labelInches(document), QPageSize::Inch));
    writer.setPageMargins(QMarginsF());
    paintScaled(writer, LabelPdfDpi / unitsPerInch(document.unitType()),
                [&document](QPainter& painter) { document.PaintDocument(painter); });
    return pdf;
}

} // namespace

PictureSource blockPictureSource(const Block& block, UnitType unit)
{
    auto picture = std::make_shared<BlockPicture>(block, unit);
    return {[picture](int dpi, bool smooth) { return picture->image(dpi, smooth); },
            [picture](int dpi) { return picture->svg(dpi); }, [picture] { return picture->pdf(); }};
}

PictureSource labelPictureSource(BlockDocument& document)
{
    BlockDocument* doc = &document;
    return {[doc](int dpi, bool) { return renderLabelImage(*doc, dpi); },
            [doc](int dpi) { return labelSvg(*doc, dpi); }, [doc] { return labelPdf(*doc); }};
}

} // namespace kalvora::app
