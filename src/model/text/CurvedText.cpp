/*
 * Publishes CurvedText's fields as properties of whichever class embeds the struct, reaching it
 * through the caller's locator function.
 */
#include "model/text/CurvedText.h"

#include "model/document/PropertyBuilders.h"

namespace kalvora {

namespace {

template <class T, class M> Accessor<Persistent, T> member(CurvedTextOf of, M CurvedText::*m)
{
    // Each accessor converts between the property type T and the field type M, so the int32 and
    // float fields appear as int64 and double.
    return {[of, m](const Persistent& o) { return static_cast<T>(of(const_cast<Persistent&>(o)).*m); },
            [of, m](Persistent& o, T v) { of(o).*m = static_cast<M>(v); }};
}

} // namespace

std::vector<PropertyInfo> curvedTextProperties(CurvedTextOf of)
{
    using P = Persistent;
    using C = CurvedText;
    // VaralikOto and Ters are written only when they differ from the given values, true and false,
    // which match the struct's defaults.
    const auto unless = WriteWhen::UnlessDefault;
    return {
        prop::string<P>("BezierTextYazi", member<QString>(of, &C::BezierTextYazi)),
        prop::integer<P>("BaslangicAci", member<std::int64_t>(of, &C::BaslangicAci)),
        prop::real<P>("HarfAralik", member<double>(of, &C::HarfAralik)),
        prop::boolean<P>("HarfAralikOto", member<bool>(of, &C::HarfAralikOto)),
        prop::integer<P>("Varalik", member<std::int64_t>(of, &C::Varalik)),
        prop::boolean<P>("VaralikOto", member<bool>(of, &C::VaralikOto), unless, true),
        prop::boolean<P>("Tam", member<bool>(of, &C::Tam)),
        prop::boolean<P>("Kilavuz", member<bool>(of, &C::Kilavuz)),
        prop::boolean<P>("Ters", member<bool>(of, &C::Ters), unless, false),
    };
}

} // namespace kalvora
