#pragma once

#include <QPicture>
#include <QSize>
#include <QString>

class QPainter;

namespace kalvora::encoders {
class BitMatrix;
namespace pack {
struct PackError;
}
} // namespace kalvora::encoders

namespace kalvora {

class Block;

// Shared steps of the blocks that lay out their symbol at printer resolution.

// The block's size in printer dots of its document (DpiX, DpiY); 300 dpi and millimetres
// without a document. At least one dot each way.
QSize packDotSize(const Block& block);

// Fills the block box with its Fill and outlines it with its Stroke.
void paintPackBox(QPainter& painter, const Block& block);

// Plays a recording in printer dots stretched over the block's rectangle.
void playPackPicture(QPainter& painter, const QPicture& picture, const Block& block, QSize dots);

// In place of a symbol that cannot be encoded: the red cross-hatched box over the block with the
// message, in the caption's font.
void paintPackError(QPainter& painter, const Block& block, const QString& message);

// A matrix symbol of the pack encoders laid out on the block's printer dots in its Stroke
// colour, or, when encoding failed, the error box with the encoder's reason.
void paintPackMatrix(QPainter& painter, const Block& block, const encoders::BitMatrix& modules,
                     const encoders::pack::PackError& error);

} // namespace kalvora
