// Expressions and patterns from arbitrary bytes: parse, evaluate in a run context with a data
// record, and use the same text as number, date and FORMAT pattern. Nothing may crash, hang or
// grow without bound; failures must come back as errors.
#include "script/DatePattern.h"
#include "script/EvaluateScript.h"
#include "script/FormatFieldValue.h"
#include "script/NumberPattern.h"

#include <cstddef>
#include <cstdint>

using namespace kalvora::script;

namespace {

class FuzzRecord : public ScriptRecord {
public:
    std::optional<FieldValue> field(QStringView name) const override
    {
        if (name == u"KOD")
            return FieldValue{QStringLiteral("A-17"), QStringLiteral("A-17")};
        if (name == u"FIYAT")
            return FieldValue{12.5, QStringLiteral("12,5")};
        if (name == u"BOS")
            return FieldValue{std::monostate{}, QString()};
        return std::nullopt;
    }
    qint64 recordNo() const override { return 3; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static const LocaleFormats turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    FuzzRecord record;
    ScriptContext context;
    context.formats = turkish;
    context.record = &record;
    context.sequenceNo = 2147483650LL;
    context.labelNo = 7;
    context.clock = [] { return QDateTime(QDate(2026, 3, 13), QTime(14, 5, 9)); };
    context.random = [](qint64 bound) { return bound / 2; };

    ScriptCache cache;
    const ScriptResult first = EvaluateScript(cache, context, text);
    const ScriptResult again = EvaluateScript(cache, context, text);
    if (first.ok() != again.ok())
        __builtin_trap(); // a cached program must behave as the fresh one

    formatNumber(-1234.5678, text, turkish);
    formatDateTime(DateTime{46094.5}, text, turkish);
    FormatFieldValue(TFormatSekli::fmSayi, text, 1234.5, turkish);
    FormatFieldValue(TFormatSekli::FmTarih, text, text, turkish);
    return 0;
}
