// The live GS1 check of the barcode dialogs on arbitrary typed text. Nothing may crash or hang;
// an error must stand inside the text (or just after it) and cover at least one character, and
// a good string has no position.
#include "designer/barcode/Gs1Check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kalvora::dialogs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const Gs1Check check = checkGs1(text);
    if (check.ok() && check.position != 0)
        std::abort();
    if (!check.ok() && (check.position < 1 || check.position > text.size() + 1 || check.length < 1))
        std::abort();
    for (const Gs1Element& element : check.elements) {
        if (element.expectedCheck && !element.expectedCheck->isDigit())
            std::abort();
    }
    return 0;
}
