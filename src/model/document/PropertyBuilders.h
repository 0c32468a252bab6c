/*
 * Builds PropertyInfo entries for the schema from an Accessor, which pairs a getter with an
 * optional setter for a class C, given in a property type T. field wraps a data member and access
 * wraps a getter and setter pair. Each prop:: builder then hands the accessor to detail::make with
 * two converters, one from T to a Value and one from a Value to T. It also sets the property type
 * and the rule for when the property is written. make casts the Persistent object to C, and it
 * installs a setter only when the accessor has one, so a read-only accessor yields a property that
 * cannot be set.
 */
#pragma once

// Short forms for declaring published properties:
//   prop::integer<PaperOptions>("EtiketSatir", field(&PaperOptions::EtiketSatir))
//   prop::real<Block>("Left", access<Block, double>(&Block::left, &Block::setLeft))

#include "model/document/Schema.h"

#include <QStringList>

#include <limits>
#include <type_traits>

namespace kalvora {

template <class C, class T> struct Accessor {
    // Converts whatever the member or getter yields to the property's type T.
    std::function<T(const C&)> get;
    // When this is empty, make installs no setter on the PropertyInfo.
    std::function<void(C&, T)> set; // empty: read-only
};

template <class C, class T, class M> Accessor<C, T> field(M C::*member)
{
    return {[member](const C& c) { return static_cast<T>(c.*member); },
            [member](C& c, T v) {
                // A number the field cannot hold is refused, not cut off.
                if constexpr (std::is_integral_v<
                                  M> && !std::is_same_v<M, bool> && std::is_integral_v<T> && sizeof(M) < sizeof(T)) {
                    if (v < T(std::numeric_limits<M>::min()) || v > T(std::numeric_limits<M>::max()))
                        throw InvalidPropertyValue();
                }
                c.*member = static_cast<M>(v);
            }};
}

template <class C, class T, class G, class S> Accessor<C, T> access(G getter, S setter)
{
    Accessor<C, T> a;
    a.get = [getter](const C& c) { return static_cast<T>(std::invoke(getter, c)); };
    // Passing nullptr as the setter yields a read-only accessor.
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
        a.set = [setter](C& c, T v) { std::invoke(setter, c, v); };
    return a;
}

namespace prop {

namespace detail {
template <class C, class T, class ToValue, class FromValue>
PropertyInfo make(std::string_view name, PropType type, Accessor<C, T> a, ToValue to, FromValue from)
{
    PropertyInfo p;
    p.name = name;
    p.type = type;
    // static_cast to C: the object handed in must really be a C or derived from it.
    p.get = [get = a.get, to](const Persistent& o) { return to(get(static_cast<const C&>(o))); };
    // Without a setter, p.set stays empty.
    if (a.set)
        p.set = [set = a.set, from](Persistent& o, const Value& v) { set(static_cast<C&>(o), from(v)); };
    return p;
}
} // namespace detail

template <class C>
PropertyInfo integer(std::string_view name, Accessor<C, std::int64_t> a, WriteWhen when = WriteWhen::Always,
                     std::int64_t def = 0)
{
    auto p = detail::make(
        name, PropType::Integer, a, [](std::int64_t v) { return Value::makeInteger(v); },
        [](const Value& v) { return integerOf(v); });
    p.when = when;
    // defaultOrdinal holds the default that `when` may compare the value against.
    p.defaultOrdinal = def;
    return p;
}

template <class C> PropertyInfo real(std::string_view name, Accessor<C, double> a)
{
    auto p = detail::make(
        name, PropType::Real, a, [](double v) { return Value::makeReal(v); }, [](const Value& v) { return realOf(v); });
    // Reals are always written under UnlessZero; callers cannot choose another rule.
    p.when = WriteWhen::UnlessZero;
    return p;
}

template <class C>
PropertyInfo boolean(std::string_view name, Accessor<C, bool> a, WriteWhen when = WriteWhen::Always, bool def = false)
{
    auto p = detail::make(
        name, PropType::Bool, a, [](bool v) { return Value::makeBool(v); }, [](const Value& v) { return boolOf(v); });
    p.when = when;
    // A bool default is stored as ordinal 0 or 1.
    p.defaultOrdinal = def ? 1 : 0;
    return p;
}

template <class C>
PropertyInfo enumeration(std::string_view name, const EnumInfo& info, Accessor<C, int> a,
                         WriteWhen when = WriteWhen::Always, int def = 0)
{
    auto p = detail::make(
        name, PropType::Enum, a, [&info](int v) { return enumValue(v, info); },
        [&info](const Value& v) { return enumOf(v, info); });
    p.enumInfo = &info;
    p.when = when;
    p.defaultOrdinal = def;
    return p;
}

template <class C> PropertyInfo set(std::string_view name, const EnumInfo& info, Accessor<C, std::uint32_t> a)
{
    auto p = detail::make(
        name, PropType::Set, a, [&info](std::uint32_t v) { return setValue(v, info); },
        [&info](const Value& v) { return setOf(v, info); });
    // Sets take no `when` rule, so the default set in PropertyInfo applies.
    p.enumInfo = &info;
    return p;
}

template <class C> PropertyInfo string(std::string_view name, Accessor<C, QString> a)
{
    auto p = detail::make(
        name, PropType::String, a, [](QString v) { return Value::makeString(std::move(v)); },
        [](const Value& v) { return stringOf(v); });
    p.when = WriteWhen::UnlessEmpty;
    return p;
}

template <class C> PropertyInfo stringList(std::string_view name, Accessor<C, QStringList> a)
{
    auto p = detail::make(
        name, PropType::StringList, a,
        [](const QStringList& lines) {
            // A string list becomes a List value holding one String item per line.
            Value v;
            v.kind = Value::Kind::List;
            for (const QString& line : lines)
                v.items.push_back(Value::makeString(line));
            return v;
        },
        [](const Value& v) { return stringListOf(v); });
    p.when = WriteWhen::UnlessEmpty;
    return p;
}

template <class C> PropertyInfo binary(std::string_view name, Accessor<C, QByteArray> a)
{
    auto p = detail::make(
        name, PropType::Binary, a, [](QByteArray v) { return Value::makeBinary(std::move(v)); },
        [](const Value& v) { return binaryOf(v); });
    p.when = WriteWhen::UnlessEmpty;
    return p;
}

// A sub-object written under a dotted path (Paper., Fill., Stroke.).
template <class C, class Sub> PropertyInfo object(std::string_view name, const ClassInfo& subClass, Sub C::*member)
{
    PropertyInfo p;
    p.name = name;
    p.type = PropType::Object;
    p.objectClass = &subClass;
    // No get or set is installed; the reader and writer reach the sub-object through this pointer
    // and apply subClass's properties to it.
    p.object = [member](Persistent& o) -> Persistent* { return &(static_cast<C&>(o).*member); };
    return p;
}

// Only written when `stored` says so.
inline PropertyInfo storedWhen(PropertyInfo p, std::function<bool(const Persistent&)> stored)
{
    // Custom makes `isStored` decide, for each object, whether the property is written.
    p.when = WriteWhen::Custom;
    p.isStored = std::move(stored);
    return p;
}

} // namespace prop
} // namespace kalvora
