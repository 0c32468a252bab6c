#pragma once

// One block as a binary object stream whose root object is the block: what the clipboard and a
// block drag carry.

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace kalvora {
class Block;
}

namespace kalvora::fileformat {

// One block (with its children, points, styles) as a binary object stream whose root object is the block.
QByteArray writeBlockStream(const Block& block);
// The block such a stream holds, detached (no parent), with its captions and point references
// settled as after loading a design. Throws ReadError with the reader's message on a malformed
// stream, an unknown class, or a root object that is not a block.
std::unique_ptr<Block> readBlockStream(QByteArrayView data);

} // namespace kalvora::fileformat
