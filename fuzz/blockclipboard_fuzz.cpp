// What another program may put on the clipboard under our block type, over arbitrary bytes: the
// header, the block stream behind it and the conversion from its unit. Every input either gives
// a detached block or none, and never throws.

#include "surface/BlockClipboard.h"

#include <QMimeData>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QMimeData mime;
    mime.setData(QLatin1String(kalvora::BlockClipboardMimeType),
                 QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const std::unique_ptr<kalvora::Block> block = kalvora::blockFromClipboard(&mime, kalvora::UnitType::Millimeter);
    if (block && block->parent()) {
        std::fprintf(stderr, "a pasted block came with a parent\n");
        std::abort();
    }
    return 0;
}
