#pragma once

// Where a written design goes, piece by piece: the object text, the binary stream, or a tree.
// Objects nest; a collection's items come between beginCollection and endCollection.

#include "model/fileformat/ObjectTree.h"

#include <QByteArrayView>

namespace kalvora::fileformat {

class ObjectSink {
public:
    virtual ~ObjectSink() = default;
    virtual void beginObject(const ObjectNode& header) = 0;                       // flags, childPos, name, className
    virtual void property(QByteArrayView path, const Value& value, int line) = 0; // never a collection
    virtual void beginCollection(QByteArrayView path, int line) = 0;
    virtual void beginItem(const Value::Item& item) = 0; // its order, if any
    virtual void endItem() = 0;
    virtual void endCollection() = 0;
    virtual void endProperties() = 0;
    virtual void endObject() = 0;
};

// Feeds a whole tree to a sink.
void walkTree(const ObjectNode& node, ObjectSink& sink);

// A sink that takes everything and keeps nothing (a syntax check).
class NullSink : public ObjectSink {
public:
    void beginObject(const ObjectNode&) override {}
    void property(QByteArrayView, const Value&, int) override {}
    void beginCollection(QByteArrayView, int) override {}
    void beginItem(const Value::Item&) override {}
    void endItem() override {}
    void endCollection() override {}
    void endProperties() override {}
    void endObject() override {}
};

// A sink that builds the tree.
class TreeSink : public ObjectSink {
public:
    ObjectNode take() { return std::move(m_root); }

    void beginObject(const ObjectNode& header) override;
    void property(QByteArrayView path, const Value& value, int line) override;
    void beginCollection(QByteArrayView path, int line) override;
    void beginItem(const Value::Item& item) override;
    void endItem() override;
    void endCollection() override;
    void endProperties() override {}
    void endObject() override;

private:
    ObjectNode m_root;
    std::vector<ObjectNode*> m_open;
    std::vector<PropertyNode>* properties();
    std::vector<Value*> m_collections; // open collections, innermost last
};

} // namespace kalvora::fileformat
