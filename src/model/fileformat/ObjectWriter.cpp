/*
 * Walks a BlockDocument and its block tree into an ObjectSink, choosing property by property what
 * gets written. DocumentWriter sends each object as beginObject with a header, its properties,
 * endProperties, its child blocks recursively, then endObject. Properties of sub-objects are
 * flattened into dotted paths built up in m_path. Collection items start again from an empty path.
 * Whether a plain property is written depends on its WriteWhen rule, and for some rules on a
 * freshly created object of the same class, which is created at most once per class and cached.
 */
#include "model/fileformat/ObjectWriter.h"

#include "model/document/BlockDocument.h"

#include <memory>
#include <unordered_map>

namespace kalvora::fileformat {

namespace {

QByteArrayView nameOf(std::string_view name)
{
    return QByteArrayView(name.data(), qsizetype(name.size()));
}

// Maps a value to the integer compared with defaultOrdinal: True is 1, False is 0, an identifier
// is looked up through enumInfo, and any other kind, or an identifier with no enumInfo, gives -1.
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

// `pristine` is a newly constructed object of the same class, or null when there is none.
bool isWritten(const PropertyInfo& prop, const Value& v, const Persistent* pristine)
{
    switch (prop.when) {
    // For example, a True value whose property has defaultOrdinal 1 is left out.
    case WriteWhen::UnlessDefault: return ordinalOf(prop, v) != prop.defaultOrdinal;
    // A 0 left out reads back as the construction value: it is left out only where that is 0 too.
    case WriteWhen::UnlessZero: return v.real != 0 || (pristine && prop.get(*pristine).real != 0);
    case WriteWhen::UnlessEmpty:
        switch (v.kind) {
        case Value::Kind::String: return !v.text.isEmpty();
        case Value::Kind::List: return !v.items.empty();
        case Value::Kind::Binary: return !v.bytes.isEmpty();
        // Under UnlessEmpty, kinds other than string, list and binary are always written.
        default: return true;
        }
    case WriteWhen::Never: return false;
    default: return true;
    }
}

bool storedByRule(const PropertyInfo& prop, const Persistent& object)
{
    if (prop.when == WriteWhen::Never)
        return false;
    // Custom properties count as stored only when an isStored callback exists and returns true.
    // Other rules pass here and are filtered per value later by isWritten.
    return prop.when != WriteWhen::Custom || (prop.isStored && prop.isStored(object));
}

// Walks objects into the sink; `m_path` holds the dotted prefix of the current sub-object.
class DocumentWriter {
public:
    explicit DocumentWriter(ObjectSink& sink) : m_sink(sink) {}

    void writeDocument(const BlockDocument& document)
    {
        ObjectNode header;
        header.name = document.Name.toUtf8();
        header.className = "BlockDocument";
        m_sink.beginObject(header);
        // A default-constructed document supplies the construction values that the UnlessZero rule
        // compares against.
        BlockDocument pristine;
        writeProperties(document, &pristine);
        m_sink.endProperties();
        writeBlock(document.root());
        m_sink.endObject();
    }

    void writeBlock(const Block& block)
    {
        ObjectNode header;
        header.name = block.objectName;
        header.className =
            QByteArray::fromRawData(block.classInfo().name.data(), qsizetype(block.classInfo().name.size()));
        m_sink.beginObject(header);
        writeProperties(block, pristineOf(block.classInfo()));
        m_sink.endProperties();
        for (const auto& child : block.children())
            writeBlock(*child);
        m_sink.endObject();
    }

private:
    ObjectSink& m_sink;
    QByteArray m_path;
    std::unordered_map<const ClassInfo*, std::unique_ptr<Block>> m_pristine; // one per class written

    Block* pristineOf(const ClassInfo& info)
    {
        // operator[] inserts a null entry the first time a class is seen. If the class has no
        // create function the result stays null, and comparisons with a pristine object are
        // skipped.
        std::unique_ptr<Block>& block = m_pristine[&info];
        if (!block && info.create)
            block = info.create();
        return block.get();
    }

    void writeProperties(const Persistent& object, Persistent* pristine)
    {
        for (const PropertyInfo* prop : object.classInfo().properties()) {
            if (!storedByRule(*prop, object))
                continue;
            // The saved length lets the truncate below undo this property's additions. For
            // example, "Font." plus "Size" gives "Font.Size", which is cut back to "Font." for the
            // next property.
            const qsizetype prefix = m_path.size();
            m_path.append(nameOf(prop->name));
            switch (prop->type) {
            case PropType::Object:
                m_path.append('.');
                // The sub-object is compared against the matching sub-object of the pristine
                // object, if there is one. The const_cast is there because prop->object takes a
                // non-const object.
                writeProperties(*prop->object(const_cast<Persistent&>(object)),
                                pristine ? prop->object(*pristine) : nullptr);
                break;
            case PropType::Collection: writeCollection(*prop, object); break;
            default:
                if (!prop->readOnly()) {
                    const Value v = prop->get(object);
                    // A Custom property that got past storedByRule is written whatever its value.
                    if (prop->when == WriteWhen::Custom || isWritten(*prop, v, pristine))
                        m_sink.property(m_path, v, 0);
                }
            }
            m_path.truncate(prefix);
        }
    }

    void writeCollection(const PropertyInfo& prop, const Persistent& object)
    {
        m_sink.beginCollection(m_path, 0);
        // Item properties are named from an empty path, not prefixed with the collection's name,
        // and the outer path is put back afterwards.
        const QByteArray outer = std::exchange(m_path, QByteArray());
        const Value::Item plain;
        const int count = prop.itemCount(object);
        for (int i = 0; i < count; ++i) {
            m_sink.beginItem(plain);
            // Items have no pristine object, so an UnlessZero property inside an item is written
            // only when its own value is non-zero.
            writeProperties(prop.item(object, i), nullptr);
            m_sink.endItem();
        }
        m_path = outer;
        m_sink.endCollection();
    }
};

} // namespace

void writeDocument(const BlockDocument& document, ObjectSink& sink)
{
    DocumentWriter(sink).writeDocument(document);
}

void writeBlock(const Block& block, ObjectSink& sink)
{
    DocumentWriter(sink).writeBlock(block);
}

// Builds the tree by streaming the document into a TreeSink.
ObjectNode documentTree(const BlockDocument& document)
{
    TreeSink sink;
    writeDocument(document, sink);
    return sink.take();
}

} // namespace kalvora::fileformat
