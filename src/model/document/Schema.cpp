/*
 * Builds the per-class property tables and converts property values to and from C++ types. A
 * ClassInfo copies its parent's flattened property list, appends pointers into its own `own`
 * vector, and indexes every entry by lower-case name so that lookups ignore letter case. The
 * `...Of` helpers check a Value's kind and throw InvalidPropertyValue on any other kind.
 * `setValue` and `enumValue` go the other way and build Values from ordinals.
 */
#include "model/document/Schema.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace kalvora {

ClassInfo::ClassInfo(std::string_view n, const ClassInfo* p, std::vector<PropertyInfo> props, Constructor make)
    : name(n), parent(p), own(std::move(props)), create(std::move(make))
{
    // The parent's list is copied when this class is built, so the parent must already be
    // complete. The pointers point into `own`, so `own` must not be resized afterwards.
    if (parent)
        m_all = parent->m_all;
    for (const PropertyInfo& prop : own)
        m_all.push_back(&prop);
    // QHash::insert overwrites an existing key, so an own property whose lower-case name matches a
    // base one replaces it here, while properties() still lists both.
    for (const PropertyInfo* prop : m_all)
        m_byLowerName.insert(QByteArray(prop->name.data(), qsizetype(prop->name.size())).toLower(), prop);
}

const PropertyInfo* ClassInfo::find(QByteArrayView name) const
{
    return m_byLowerName.value(name.toByteArray().toLower(), nullptr);
}

bool ClassInfo::inheritsFrom(const ClassInfo& other) const
{
    // The chain starts at this class, so a class counts as inheriting from itself.
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == &other)
            return true;
    return false;
}

std::int64_t integerOf(const Value& v)
{
    if (v.kind != Value::Kind::Integer)
        throw InvalidPropertyValue();
    return v.integer;
}

double realOf(const Value& v)
{
    // An integer is also accepted where a real is wanted.
    if (v.kind == Value::Kind::Integer)
        return static_cast<double>(v.integer);
    if (!v.isReal())
        throw InvalidPropertyValue();
    return static_cast<double>(v.real);
}

bool boolOf(const Value& v)
{
    if (v.kind == Value::Kind::True)
        return true;
    if (v.kind == Value::Kind::False)
        return false;
    throw InvalidPropertyValue();
}

int enumOf(const Value& v, const EnumInfo& info)
{
    if (v.kind == Value::Kind::Ident) {
        const int ordinal = info.find(v.ident);
        if (ordinal >= 0)
            return ordinal;
    }
    throw InvalidPropertyValue();
}

std::uint32_t setOf(const Value& v, const EnumInfo& info)
{
    if (v.kind != Value::Kind::Set)
        throw InvalidPropertyValue();
    std::uint32_t bits = 0;
    for (const QByteArray& name : v.names) {
        const int ordinal = info.find(name);
        // Only ordinals 0..31 fit the 32-bit mask; for example, names with ordinals 0 and 3 give
        // bits 0b1001 = 9.
        if (ordinal < 0 || ordinal >= 32)
            throw InvalidPropertyValue();
        bits |= 1u << ordinal;
    }
    return bits;
}

QString stringOf(const Value& v)
{
    if (v.kind != Value::Kind::String)
        throw InvalidPropertyValue();
    return v.text;
}

QStringList stringListOf(const Value& v)
{
    if (v.kind != Value::Kind::List)
        throw InvalidPropertyValue();
    QStringList lines;
    lines.reserve(qsizetype(v.items.size()));
    // A single non-string item throws from stringOf, which rejects the whole list.
    for (const Value& item : v.items)
        lines.append(stringOf(item));
    return lines;
}

QByteArray binaryOf(const Value& v)
{
    if (v.kind != Value::Kind::Binary)
        throw InvalidPropertyValue();
    return v.bytes;
}

Value setValue(std::uint32_t bits, const EnumInfo& info)
{
    Value v;
    v.kind = Value::Kind::Set;
    // Bits at or above the enumeration's count, or above 31, are ignored.
    for (int i = 0; i < info.count() && i < 32; ++i)
        if (bits & (1u << i)) {
            const std::string_view n = info.name(i);
            // As in enumValue, the names refer to the EnumInfo's storage and are not copied.
            v.names.push_back(QByteArray::fromRawData(n.data(), qsizetype(n.size())));
        }
    return v;
}

Value enumValue(int ordinal, const EnumInfo& info)
{
    const std::string_view n = info.name(ordinal);
    // Enumeration names live in static tables: no copy needed.
    return Value::makeIdent(QByteArray::fromRawData(n.data(), qsizetype(n.size())));
}

} // namespace kalvora
