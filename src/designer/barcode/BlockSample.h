#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace kalvora {
class Block;
}

namespace kalvora::dialogs {

// A block drawn alone as it will print: its own drawing at the printer's resolution (the
// block's paper's DpiX, 300 without a paper) on white, and the encoder's reason when a barcode
// block's value cannot be encoded (empty when it can).
struct BlockSample {
    QImage picture;
    QString error;
};

BlockSample drawBlockSample(Block& block);

// A copy of the block, its children included, drawing with the block's paper but in no document:
// what a dialog writes its controls into to show them before the block itself changes. Null
// when the block's stream cannot be read back.
std::unique_ptr<Block> sampleCopyOf(const Block& block);

} // namespace kalvora::dialogs
