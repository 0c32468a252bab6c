/*
 * Renders a private copy of a block as a bitmap, an SVG or a PDF. The constructor sends the block
 * through the drag payload into a fresh Root that the picture owns, so drawing never touches the
 * document's own block. Each output is cropped to pictureBounds, its top-left moved to the device
 * origin, and world lengths are scaled by dots per inch divided by units per inch.
 */
#include "surface/BlockPicture.h"

#include "model/document/LabelImage.h"
#include "model/document/Root.h"
#include "surface/BlockDrag.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace kalvora {

namespace {

// The resolution the PDF's coordinates are written at.
constexpr int PdfDpi = 1200;

// What the block and its children cover in world coordinates: their boxes, rotation included,
// grown by half their pen.
QRectF pictureBounds(const Block& block)
{
    // Half the pen is added because a stroke is centred on the box edge: a 0.4 wide pen reaches
    // 0.2 past each side; a cleared stroke adds nothing.
    const double pen = block.Stroke.Clear ? 0 : block.Stroke.Width / 2;
    QRectF bounds = block.GetBounds().adjusted(-pen, -pen, pen, pen);
    for (const auto& child : block.children())
        bounds = bounds.united(pictureBounds(*child));
    return bounds;
}

// The pictures' size in device pixels, rounded up.
QSize pictureSize(const Block& block, double perUnit)
{
    const QRectF bounds = pictureBounds(block);
    // Each side is rounded up and is at least one pixel: a width of 10 units at 11.81 pixels per
    // unit gives ceil(118.1) = 119.
    return {std::max(1, int(std::ceil(bounds.width() * perUnit))),
            std::max(1, int(std::ceil(bounds.height() * perUnit)))};
}

// Paints the block alone, the top-left corner of its picture bounds at the device's origin.
void paintAlone(Block& block, QPaintDevice& device, double perUnit, bool smooth = true)
{
    const QPointF origin = pictureBounds(block).topLeft();
    paintScaled(device, perUnit, [&block, origin, smooth](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        painter.translate(-origin);
        block.Paint(painter);
    });
}

QBuffer* openBuffer(QByteArray& bytes, QBuffer& buffer)
{
    buffer.setBuffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return &buffer;
}

} // namespace

BlockPicture::BlockPicture(const Block& block, UnitType unit) : m_unitsPerInch(unitsPerInch(unit))
{
    // The copy goes through the drag payload and back; if that fails m_shown stays null and every
    // picture comes out empty.
    std::optional<TBlockDrag> copy = blockDragFromPayload(blockDragPayload(block, unit, false));
    if (!copy)
        return;
    m_stage = std::make_unique<Root>();
    m_shown = copy->block.get();
    // The base Block::AddBlock is used so the copy joins the private Root without going through
    // Root's own add, and it takes the source block's paper.
    m_stage->Block::AddBlock(std::move(copy->block));
    m_shown->setPaper(block.paper());
}

BlockPicture::~BlockPicture() = default;

QImage BlockPicture::image(int dpi, bool smooth) const
{
    if (!m_shown)
        return {};
    const double perUnit = dpi / m_unitsPerInch;
    QImage image = whiteImage(pictureSize(*m_shown, perUnit), dpi);
    paintAlone(*m_shown, image, perUnit, smooth);
    return image;
}

QByteArray BlockPicture::svg(int dpi) const
{
    QByteArray svg;
    if (!m_shown)
        return svg;
    const double perUnit = dpi / m_unitsPerInch;
    QBuffer buffer;
    const QSize size = pictureSize(*m_shown, perUnit);
    QSvgGenerator generator;
    generator.setOutputDevice(openBuffer(svg, buffer));
    generator.setResolution(dpi);
    generator.setSize(size);
    // A view box equal to the pixel size makes SVG coordinates match the bitmap's pixels at the
    // same dpi.
    generator.setViewBox(QRect(QPoint(), size));
    paintAlone(*m_shown, generator, perUnit);
    return svg;
}

QByteArray BlockPicture::pdf() const
{
    QByteArray pdf;
    if (!m_shown)
        return pdf;
    const QRectF bounds = pictureBounds(*m_shown);
    QBuffer buffer;
    QPdfWriter writer(openBuffer(pdf, buffer));
    writer.setResolution(PdfDpi);
    // The page is the bounds in inches with no margins and is painted at PdfDpi, so the PDF shows
    // the block at its real size.
    const QSizeF inches = bounds.size() / m_unitsPerInch;
    writer.setPageSize(QPageSize(inches, QPageSize::Inch));
    writer.setPageMargins(QMarginsF());
    paintAlone(*m_shown, writer, PdfDpi / m_unitsPerInch);
    return pdf;
}

} // namespace kalvora
