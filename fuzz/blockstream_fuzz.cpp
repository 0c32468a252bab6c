// One block's binary object stream, as the clipboard and a block drag carry it, over arbitrary
// bytes. Every input either gives a block or stops with a ReadError; a block that was read writes,
// reads and writes again to the same bytes.

#include "model/document/Block.h"
#include "model/fileformat/BlockStream.h"
#include "model/fileformat/ReadError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What the format itself does not keep: an empty BlockName is left out by its writing rule and
// reads back as the class name (the construction value). Such a block is compared as it reads back.
void nameAsReadBack(kalvora::Block& block)
{
    if (block.BlockName().isEmpty())
        block.setBlockName(block.className());
    for (const auto& child : block.children())
        nameAsReadBack(*child);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const std::unique_ptr<kalvora::Block> block =
            kalvora::fileformat::readBlockStream(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
        nameAsReadBack(*block);
        const QByteArray stream = kalvora::fileformat::writeBlockStream(*block);
        const QByteArray again = kalvora::fileformat::writeBlockStream(*kalvora::fileformat::readBlockStream(stream));
        if (again != stream) {
            std::fprintf(stderr, "written:\n%s\nread and written again:\n%s\n", stream.toHex().constData(),
                         again.toHex().constData());
            std::abort();
        }
    } catch (const kalvora::fileformat::ReadError&) {}
    return 0;
}
