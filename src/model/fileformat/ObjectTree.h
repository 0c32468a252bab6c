#pragma once

// The object tree: the common form of a design between its object text, its binary object
// stream and the live document. The text parser and the binary reader produce it, the text and
// binary writers consume it; the schema layer moves it into and out of the model.

#include "model/document/PropertyValue.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace kalvora::fileformat {

// "object Name: ClassName" with its properties and children.
struct ObjectNode {
    enum Flag : std::uint8_t { Inherited = 1, ChildPos = 2, Inline = 4 };
    std::uint8_t flags = 0;
    std::int64_t childPos = 0;
    QByteArray className;
    QByteArray name;
    std::vector<PropertyNode> properties;
    std::vector<ObjectNode> children;
    int line = 0;
};

} // namespace kalvora::fileformat
