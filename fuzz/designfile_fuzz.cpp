// The design file reader over arbitrary bytes: object text, or a binary stream when the input
// starts with "TPF0". Every input either loads or stops with a ReadError.

#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kalvora::BlockDocument document;
    try {
        kalvora::fileformat::LoadFromTextStream(document,
                                                QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        // What loads must also write and load again.
        const QByteArray text = kalvora::fileformat::SaveToTextStream(document);
        kalvora::BlockDocument again;
        kalvora::fileformat::LoadFromTextStream(again, text);
        const QByteArray textAgain = kalvora::fileformat::SaveToTextStream(again);
        if (textAgain != text) {
            std::fprintf(stderr, "saved:\n%s\nread and saved again:\n%s\n", text.constData(), textAgain.constData());
            std::abort();
        }
    } catch (const kalvora::fileformat::ReadError&) {}
    return 0;
}
