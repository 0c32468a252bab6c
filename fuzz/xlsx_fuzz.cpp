// Excel workbooks from arbitrary bytes. The first byte chooses what the rest is: a whole
// workbook (zip archive) read with or without a header row, or one of its XML parts (a
// worksheet, the shared strings, the styles) read directly, so that the XML readers are
// reached without first finding a valid archive. Nothing may crash, hang or grow without bound.
#include "data/MemoryTable.h"
#include "data/XlsxParts.h"
#include "data/XlsxReader.h"

#include <cstddef>
#include <cstdint>

using namespace kalvora::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0: {
        QString error;
        const auto tables = readXlsx(bytes, (data[0] & 4) != 0, &error);
        if (tables)
            for (const ValueTable& table : *tables)
                for (const auto& row : table.rows)
                    if (row.size() != table.fields.size())
                        __builtin_trap();
        break;
    }
    case 1: {
        xlsx::SheetContext context;
        context.sharedStrings = {QStringLiteral("a"), QStringLiteral("b")};
        context.styles.dateStyle = {false, true};
        context.date1904 = (data[0] & 4) != 0;
        const auto grid = xlsx::readSheetGrid(bytes, context);
        if (grid)
            tableFromGrid(QStringLiteral("S$"), *grid, true);
        break;
    }
    case 2: xlsx::readSharedStrings(bytes); break;
    default: xlsx::readStyles(bytes); break;
    }
    return 0;
}
