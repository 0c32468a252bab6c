#pragma once

// Reads values back from a design's saved text, so tests check what a user's file would hold.

#include "model/fileformat/TextParser.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kalvora::testing {

namespace detail {

inline const fileformat::ObjectNode* findBlock(const fileformat::ObjectNode& node, const QString& blockName)
{
    for (const PropertyNode& p : node.properties) {
        if (p.path == "BlockName" && p.value.text == blockName)
            return &node;
    }
    for (const fileformat::ObjectNode& child : node.children) {
        if (const fileformat::ObjectNode* found = findBlock(child, blockName))
            return found;
    }
    return nullptr;
}

} // namespace detail

// The value of a property of the block named `blockName` in a design text, as a real; nullopt when
// the block or the property is missing (a property at its default is not written).
inline std::optional<double> savedReal(const QByteArray& designText, const QString& blockName, QByteArrayView property)
{
    const fileformat::ObjectNode root = fileformat::parseObjectText(designText);
    const fileformat::ObjectNode* block = detail::findBlock(root, blockName);
    if (!block)
        return std::nullopt;
    for (const PropertyNode& p : block->properties) {
        if (p.path != property)
            continue;
        if (p.value.kind == Value::Kind::Integer)
            return double(p.value.integer);
        return double(p.value.real);
    }
    return std::nullopt;
}

// The value of a property as written, for identifiers, booleans, strings and sets (the set's names joined
// by ", "); nullopt when the block or the property is missing.
inline std::optional<QString> savedWord(const QByteArray& designText, const QString& blockName, QByteArrayView property)
{
    const fileformat::ObjectNode root = fileformat::parseObjectText(designText);
    const fileformat::ObjectNode* block = detail::findBlock(root, blockName);
    for (const PropertyNode& p : block ? block->properties : std::vector<PropertyNode>()) {
        if (p.path != property)
            continue;
        if (p.value.kind == Value::Kind::String)
            return p.value.text;
        if (p.value.kind == Value::Kind::True || p.value.kind == Value::Kind::False)
            return p.value.kind == Value::Kind::True ? QStringLiteral("True") : QStringLiteral("False");
        QStringList names;
        for (const QByteArray& name : p.value.names)
            names << QString::fromLatin1(name);
        return p.value.kind == Value::Kind::Set ? names.join(QStringLiteral(", ")) : QString::fromLatin1(p.value.ident);
    }
    return std::nullopt;
}

} // namespace kalvora::testing
