#pragma once

#include <QByteArrayView>

#include <span>
#include <string_view>

namespace kalvora {

// The identifiers of an enumeration in ordinal order, as a design file spells them.
struct EnumInfo {
    std::string_view typeName;
    std::span<const std::string_view> names;

    int count() const { return static_cast<int>(names.size()); }
    std::string_view name(int ordinal) const;
    // The ordinal of an identifier, letter case ignored; -1 when it is not a member.
    int find(QByteArrayView identifier) const;
};

} // namespace kalvora
