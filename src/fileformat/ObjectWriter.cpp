#include "fileformat/ObjectWriter.h"

#include "document/BlockDocument.h"

namespace kalvora::fileformat {

namespace {

// The ordinal compared with the default: an integer as is, False 0, True 1, an enum name whatever
// enumInfo->find returns for it, and -1 otherwise.
std::int64_t ordinalOf(const PropertyInfo& prop, const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Integer: return v.integer;
    case Value::Kind::True: return 1;
    case Value::Kind::False: return 0;
    case Value::Kind::Ident: return prop.enumInfo ? prop.enumInfo->find(v.ident) : -1;
    default: return -1;
    }
}

bool isWritten(const PropertyInfo& prop, const Persistent& object, const Value& v)
{
    switch (prop.when) {
    case WriteWhen::Always: return true;
    // A boolean with default 0 and value False gives ordinal 0 and is left out.
    case WriteWhen::UnlessDefault: return ordinalOf(prop, v) != prop.defaultOrdinal;
    case WriteWhen::UnlessZero: return v.real != 0;
    case WriteWhen::UnlessEmpty:
        switch (v.kind) {
        case Value::Kind::String: return !v.text.isEmpty();
        case Value::Kind::List: return !v.items.empty();
        case Value::Kind::Binary: return !v.bytes.isEmpty();
        // Other kinds under UnlessEmpty are always written.
        default: return true;
        }
    case WriteWhen::Never: return false;
    case WriteWhen::Custom: return prop.isStored && prop.isStored(object);
    }
    return true;
}

QByteArray nameOf(const PropertyInfo& prop)
{
    return QByteArray(prop.name.data(), qsizetype(prop.name.size()));
}

Value collectionValue(const PropertyInfo& prop, const Persistent& object)
{
    Value v;
    v.kind = Value::Kind::Collection;
    const int count = prop.itemCount(object);
    v.collection.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        appendProperties(prop.item(object, i), QByteArray(), v.collection[std::size_t(i)].properties);
    return v;
}

ObjectNode blockTree(const Block& block)
{
    ObjectNode node;
    node.name = block.objectName;
    const std::string_view cls = block.classInfo().name;
    node.className = QByteArray(cls.data(), qsizetype(cls.size()));
    appendProperties(block, QByteArray(), node.properties);
    node.children.reserve(block.children().size());
    for (const auto& child : block.children())
        node.children.push_back(blockTree(*child));
    return node;
}

} // namespace

void appendProperties(const Persistent& object, const QByteArray& prefix, std::vector<PropertyNode>& out)
{
    for (const PropertyInfo* prop : object.classInfo().properties()) {
        switch (prop->type) {
        case PropType::Object: {
            // A Custom sub-object whose isStored is missing or false is left out with all its
            // properties.
            if (prop->when == WriteWhen::Custom && !(prop->isStored && prop->isStored(object)))
                break;
            const Persistent* sub = prop->object(const_cast<Persistent&>(object));
            appendProperties(*sub, prefix + nameOf(*prop) + '.', out);
            break;
        }
        case PropType::Collection:
            // Collections are written whatever their rule, even with no items.
            out.push_back({prefix + nameOf(*prop), collectionValue(*prop, object), 0});
            break;
        default: {
            if (prop->readOnly() || prop->when == WriteWhen::Never)
                break;
            if (prop->when == WriteWhen::Custom && !(prop->isStored && prop->isStored(object)))
                break;
            Value v = prop->get(object);
            // Custom was already decided above, so the value test is skipped for it.
            if (prop->when != WriteWhen::Custom && !isWritten(*prop, object, v))
                break;
            out.push_back({prefix + nameOf(*prop), std::move(v), 0});
        }
        }
    }
}

ObjectNode documentTree(const BlockDocument& document)
{
    ObjectNode node;
    node.name = document.Name.toUtf8();
    node.className = "BlockDocument";
    appendProperties(document, QByteArray(), node.properties);
    node.children.push_back(blockTree(document.root()));
    return node;
}

} // namespace kalvora::fileformat
