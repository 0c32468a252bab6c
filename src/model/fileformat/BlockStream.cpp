/*
 * Carries one block as a binary object stream in both directions: writeBlock's output goes through
 * writeBinaryStream, and the tree from readBinaryStream goes to readBlock.
 */
#include "model/fileformat/BlockStream.h"

#include "model/document/Block.h"
#include "model/fileformat/BinaryStream.h"
#include "model/fileformat/ObjectReader.h"
#include "model/fileformat/ObjectWriter.h"

namespace kalvora::fileformat {

QByteArray writeBlockStream(const Block& block)
{
    return writeBinaryStream([&block](ObjectSink& sink) { writeBlock(block, sink); });
}

std::unique_ptr<Block> readBlockStream(QByteArrayView data)
{
    return readBlock(readBinaryStream(data));
}

} // namespace kalvora::fileformat
