#pragma once

#include <QPicture>
#include <QSize>
#include <QString>

class QPainter;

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

} // namespace kalvora
