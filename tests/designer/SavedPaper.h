#pragma once

// Reads the sheet settings (Paper.*) back from a design's saved text.

#include "model/fileformat/TextParser.h"

#include <QByteArray>

#include <optional>

namespace kalvora::testing {

// The value of a document property such as "Paper.Width", as a real (integers too); nullopt when
// it is not written.
inline std::optional<double> savedPaperReal(const QByteArray& designText, QByteArrayView property)
{
    const fileformat::ObjectNode root = fileformat::parseObjectText(designText);
    for (const PropertyNode& p : root.properties) {
        if (p.path != property)
            continue;
        return p.value.kind == Value::Kind::Integer ? double(p.value.integer) : double(p.value.real);
    }
    return std::nullopt;
}

// The text of an identifier or string document property.
inline std::optional<QString> savedPaperWord(const QByteArray& designText, QByteArrayView property)
{
    const fileformat::ObjectNode root = fileformat::parseObjectText(designText);
    for (const PropertyNode& p : root.properties) {
        if (p.path == property)
            return p.value.kind == Value::Kind::String ? p.value.text : QString::fromLatin1(p.value.ident);
    }
    return std::nullopt;
}

} // namespace kalvora::testing
