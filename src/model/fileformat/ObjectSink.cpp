/*
 * Replays a built object tree into any sink, and builds such a tree back from sink calls. walkTree
 * sends each object's header and its properties, then endProperties, then its children, then
 * endObject. Each collection is opened and closed around its items. TreeSink keeps a stack of open
 * nodes and a stack of open collections. A property therefore lands in the innermost open item's
 * list, or else in the open object's list.
 */
#include "model/fileformat/ObjectSink.h"

namespace kalvora::fileformat {

namespace {

void walkProperties(const std::vector<PropertyNode>& properties, ObjectSink& sink)
{
    for (const PropertyNode& p : properties) {
        // Collections are replayed item by item, recursing into each item's properties; every
        // other value goes out as a single property call.
        if (p.value.kind != Value::Kind::Collection) {
            sink.property(p.path, p.value, p.line);
            continue;
        }
        sink.beginCollection(p.path, p.line);
        for (const Value::Item& item : p.value.collection) {
            sink.beginItem(item);
            walkProperties(item.properties, sink);
            sink.endItem();
        }
        sink.endCollection();
    }
}

} // namespace

void walkTree(const ObjectNode& node, ObjectSink& sink)
{
    sink.beginObject(node);
    walkProperties(node.properties, sink);
    sink.endProperties();
    for (const ObjectNode& child : node.children)
        walkTree(child, sink);
    sink.endObject();
}

void TreeSink::beginObject(const ObjectNode& header)
{
    ObjectNode* node;
    if (m_open.empty()) {
        node = &m_root;
    } else {
        // The child is built in place, and a pointer to it is pushed on m_open. That pointer stays
        // valid because a later sibling is appended only after endObject has popped this one, and
        // an ancestor's vector never grows while its child is open.
        m_open.back()->children.emplace_back();
        node = &m_open.back()->children.back();
    }
    node->flags = header.flags;
    node->childPos = header.childPos;
    node->name = header.name;
    node->className = header.className;
    node->line = header.line;
    m_open.push_back(node);
}

std::vector<PropertyNode>* TreeSink::properties()
{
    // Inside a collection the target is the last item of the innermost collection, so beginItem
    // must come before any of that item's properties.
    if (!m_collections.empty())
        return &m_collections.back()->collection.back().properties;
    return &m_open.back()->properties;
}

void TreeSink::property(QByteArrayView path, const Value& value, int line)
{
    properties()->push_back({path.toByteArray(), value, line});
}

void TreeSink::beginCollection(QByteArrayView path, int line)
{
    Value v;
    v.kind = Value::Kind::Collection;
    std::vector<PropertyNode>* target = properties();
    target->push_back({path.toByteArray(), std::move(v), line});
    // The pointer points into target. While the collection is open, properties go to its items, so
    // target gains no entries until endCollection pops it.
    m_collections.push_back(&target->back().value);
}

void TreeSink::beginItem(const Value::Item& item)
{
    Value::Item copy;
    // Only the item's order is copied; its properties arrive later through property calls.
    copy.hasOrder = item.hasOrder;
    copy.order = item.order;
    m_collections.back()->collection.push_back(std::move(copy));
}

void TreeSink::endItem() {}

void TreeSink::endCollection()
{
    m_collections.pop_back();
}

void TreeSink::endObject()
{
    m_open.pop_back();
}

} // namespace kalvora::fileformat
