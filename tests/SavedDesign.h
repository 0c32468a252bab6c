#pragma once

// Reads values back from a design's saved text, so tests check what a user's file would hold.

#include "model/fileformat/TextParser.h"

#include <QByteArray>
#include <QString>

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

} // namespace kalvora::testing
