/*
 * Publishes StrokeStyle's fields as properties through one ClassInfo, built once, and copies one
 * style onto another.
 */
#include "model/document/StrokeStyle.h"

#include "model/document/PropertyBuilders.h"

namespace kalvora {

const ClassInfo& StrokeStyle::staticClassInfo()
{
    using S = StrokeStyle;
    // The function-local static is built on first call; the list order is the order the properties
    // are read, written and shown.
    static const ClassInfo info(
        "StrokeStyle", nullptr,
        {
            prop::integer<S>("Alpha", field<S, std::int64_t>(&S::Alpha)),
            prop::boolean<S>("Clear", field<S, bool>(&S::Clear)),
            prop::enumeration<S>("Cap", lineCapTypeInfo(), field<S, int>(&S::Cap)),
            prop::integer<S>("Color",
                             access<S, std::int64_t>([](const S& s) { return std::int64_t(std::int32_t(s.Color)); },
                                                     [](S& s, std::int64_t v) { s.Color = Argb(v); })),
            prop::enumeration<S>("Pattern", linePatternTypeInfo(), field<S, int>(&S::Pattern)),
            prop::real<S>("Width", field<S, double>(&S::Width)),
        });
    return info;
}

const ClassInfo& StrokeStyle::classInfo() const
{
    return staticClassInfo();
}

// Copies Clear, Cap, Color, Pattern and Width; Alpha keeps its current value.
void StrokeStyle::assign(const StrokeStyle& other)
{
    Clear = other.Clear;
    Cap = other.Cap;
    Color = other.Color;
    Pattern = other.Pattern;
    Width = other.Width;
}

} // namespace kalvora
