#pragma once

#include <QImage>
#include <QString>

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

} // namespace kalvora::dialogs
