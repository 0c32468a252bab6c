#pragma once

// The published properties of a class, in declaration order. One list per class drives the
// design file's reader and writer, the binary object stream and the property dialogs.

#include "model/document/EnumInfo.h"
#include "model/document/PropertyValue.h"

#include <QByteArrayView>
#include <QHash>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kalvora {

class Block;
class Persistent;
struct ClassInfo;

enum class PropType : std::uint8_t { Integer, Real, Bool, Enum, Set, String, StringList, Collection, Binary, Object };

// When the writer leaves a property out.
enum class WriteWhen : std::uint8_t {
    Always,
    UnlessDefault, // ordinal equal to `defaultOrdinal`
    UnlessZero,    // real 0
    UnlessEmpty,   // empty string, string list or binary
    Never,         // not stored
    Custom,        // `isStored` decides
};

// Thrown by a setter that cannot take the value's kind ("Invalid property value").
struct InvalidPropertyValue : std::runtime_error {
    InvalidPropertyValue() : std::runtime_error("Invalid property value") {}
};

struct PropertyInfo {
    std::string_view name;
    PropType type = PropType::Integer;
    WriteWhen when = WriteWhen::Always;
    std::int64_t defaultOrdinal = 0;
    const EnumInfo* enumInfo = nullptr;     // Enum, Set
    const ClassInfo* objectClass = nullptr; // Object, Collection (the item class)

    std::function<Value(const Persistent&)> get;        // not for Object and Collection
    std::function<void(Persistent&, const Value&)> set; // empty: read-only
    std::function<bool(const Persistent&)> isStored;    // Custom
    std::function<Persistent*(Persistent&)> object;     // Object: the owned sub-object

    // Collection
    std::function<int(const Persistent&)> itemCount;
    std::function<const Persistent&(const Persistent&, int)> item;
    std::function<void(Persistent&)> clearItems;
    std::function<Persistent&(Persistent&)> addItem;

    bool readOnly() const { return !set && type != PropType::Object && type != PropType::Collection; }
};

struct ClassInfo {
    using Constructor = std::function<std::unique_ptr<Block>()>;

    std::string_view name;
    const ClassInfo* parent = nullptr;
    std::vector<PropertyInfo> own;
    // A new block of this class with all its construction defaults; empty for a class that is
    // no block or is never made on its own.
    Constructor create;

    ClassInfo(std::string_view n, const ClassInfo* p, std::vector<PropertyInfo> props, Constructor make = {});
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // Base class properties first, then this class's own.
    const std::vector<const PropertyInfo*>& properties() const { return m_all; }
    // The property of that name, letter case ignored; null when there is none.
    const PropertyInfo* find(QByteArrayView name) const;
    bool inheritsFrom(const ClassInfo& other) const;

private:
    std::vector<const PropertyInfo*> m_all;
    QHash<QByteArray, const PropertyInfo*> m_byLowerName;
};

// Everything that has published properties.
class Persistent {
public:
    virtual ~Persistent() = default;
    virtual const ClassInfo& classInfo() const = 0;
    // The component name used in messages; empty for unnamed objects.
    virtual QString componentName() const { return {}; }
};

// Value conversions for setters: each throws InvalidPropertyValue for a value of another kind.
std::int64_t integerOf(const Value& v);
double realOf(const Value& v);
bool boolOf(const Value& v);
int enumOf(const Value& v, const EnumInfo& info);
std::uint32_t setOf(const Value& v, const EnumInfo& info);
QString stringOf(const Value& v);
QStringList stringListOf(const Value& v);
QByteArray binaryOf(const Value& v);

Value setValue(std::uint32_t bits, const EnumInfo& info);
Value enumValue(int ordinal, const EnumInfo& info);

} // namespace kalvora
