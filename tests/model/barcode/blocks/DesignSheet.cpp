/*
 * Builds a millimetre BlockDocument whose blocks are stacked down the page, and keeps for each
 * block the world rectangle, widened by a margin, together with the text its symbol must decode
 * to. The caller adds blocks, calls save(), passes the returned path to DrawWithTesmar(), and then
 * gives each entry's area to DecodeArea() on the picture. Paper height and width grow with every
 * block, so the saved design is always just large enough.
 */
#include "DesignSheet.h"

#include "BlockRender.h"
#include "TesmarRun.h"

#include "model/fileformat/DesignFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kalvora::blocktest {

namespace {

constexpr double Margin = 6; // millimetres around every block: quiet zone and text below

// The folder is created on every call, so saving or drawing works before anything else has made
// it.
QString outputFolder()
{
    const QString dir = QStringLiteral(KALVORA_BINARY_DIR "/tests/model/barcode/blocks/designs");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// printerDpi is the resolution stored in the document, not the resolution of the PNG drawn later.
DesignSheet::DesignSheet(double width, int printerDpi)
{
    document.setUnitType(UnitType::Millimeter);
    document.Paper().Width = width;
    document.Paper().Height = Margin;
    document.Paper().setDpiX(printerDpi);
    document.Paper().setDpiY(printerDpi);
    // The first block starts one margin below the top edge.
    m_bottom = Margin;
}

void DesignSheet::place(std::unique_ptr<Block> owned, double width, double height, double angle, std::string expected,
                        std::string source)
{
    // The reference is taken before the move, since owned is empty afterwards and the document
    // owns the block.
    Block& block = *owned;
    document.root().AddBlock(std::move(owned));
    block.SetBounds(Margin, m_bottom, width, height, 0, false);
    // Turning changes the bounding box; shifting Left and Top by the difference puts the turned
    // box's top-left corner back at (Margin, m_bottom).
    if (angle != 0) {
        block.setAngle(angle);
        const QRectF turned = block.GetBounds();
        block.setLeft(block.Left() + Margin - turned.left());
        block.setTop(block.Top() + m_bottom - turned.top());
    }
    const QRectF bounds = block.GetBounds();
    m_entries.push_back({bounds.adjusted(-Margin, -Margin, Margin, Margin), std::move(expected), std::move(source)});
    // Two margins, so this block's margin below and the next block's margin above never overlap: a
    // block ending at 24 mm puts the next one at 36 mm.
    m_bottom = bounds.bottom() + 2 * Margin;
    document.Paper().Height = m_bottom;
    // Width only grows, never below the constructor's width.
    document.Paper().Width = std::max(document.Paper().Width, bounds.right() + Margin);
}

QString DesignSheet::save(const QString& name)
{
    const QString path = outputFolder() + QLatin1Char('/') + name;
    QString error;
    // A failed save is only reported; the path is still returned, and the draw that follows then
    // yields a null image.
    if (!fileformat::SaveToTextFile(document, path, &error))
        std::fprintf(stderr, "cannot save %s: %s\n", qPrintable(path), qPrintable(error));
    return path;
}

QImage DrawWithTesmar(const QString& design, int dpi)
{
    const QString out =
        outputFolder() + QLatin1Char('/') + QFileInfo(design).completeBaseName() + QStringLiteral(".%1.png").arg(dpi);
    // Removing the old PNG first means a failed run leaves no file, and QImage of a missing file
    // is null.
    QFile::remove(out);
    const test::TesmarOutcome outcome =
        test::runTesmar({design, QStringLiteral("--png"), out, QStringLiteral("--dpi"), QString::number(dpi)});
    if (outcome.exitCode != 0)
        std::fprintf(stderr, "%s\n", qPrintable(outcome.errors));
    return QImage(out);
}

std::string DecodeArea(const QImage& image, const QRectF& mm, int dpi)
{
    // Pixels per millimetre: about 11.81 at 300 dpi and 23.62 at 600 dpi; int() truncates each
    // edge.
    const double perMm = dpi / 25.4;
    const QRect pixels(int(mm.left() * perMm), int(mm.top() * perMm), int(mm.width() * perMm),
                       int(mm.height() * perMm));
    // Intersecting with the image clips any part of the area that falls outside the picture before
    // the copy.
    return Decode(image.copy(pixels.intersected(image.rect())));
}

} // namespace kalvora::blocktest
