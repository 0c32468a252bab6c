// Paradox tables from arbitrary bytes: the header, field descriptions and data blocks as pxlib
// reads them, then the values into a table. Nothing may crash, hang or grow without bound.
#include "data/ParadoxReader.h"

#include <cstddef>
#include <cstdint>

using namespace kalvora::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const auto table = readParadoxBytes(bytes, QStringLiteral("T"), &error);
    if (table)
        for (const auto& row : table->rows)
            if (row.size() != table->fields.size())
                __builtin_trap();
    return 0;
}
