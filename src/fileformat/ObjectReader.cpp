/*
 * Loads a parsed object tree into a BlockDocument. A property is applied by walking its dotted
 * path through sub-objects to the final property; a failure is wrapped first with the object and
 * property name, then with the line number. DocumentReader creates each block by class name, keeps
 * names unique across the whole read, and fills blocks depth-first while they are marked as
 * loading, recording them in pre-order. Only after the whole tree is built does every block get
 * loaded() in that order, and then AfterLoad is dispatched from the Root.
 */
#include "fileformat/ObjectReader.h"

#include "document/BlockClasses.h"
#include "document/BlockDocument.h"
#include "fileformat/ReadError.h"
#include "fileformat/TextParser.h"

#include <QSet>

namespace kalvora::fileformat {

namespace {

QString latin(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// A failure while reading one property, before the line number is added.
struct PropertyFailure {
    QString message;
};

// Names the object in messages: its component name, or its class name when that is empty.
QString objectLabel(const Persistent& object)
{
    const QString name = object.componentName();
    return name.isEmpty() ? latin(object.classInfo().name) : name;
}

void applyProperty(Persistent& object, const PropertyNode& node);

void applyCollection(const PropertyInfo& prop, Persistent& owner, const Value& v)
{
    if (v.kind != Value::Kind::Collection)
        throw InvalidPropertyValue();
    // An empty collection leaves the existing items in place; only a non-empty one clears them and
    // adds one item per entry, applying that entry's properties to the new item.
    if (v.collection.empty())
        return;
    prop.clearItems(owner);
    for (const Value::Item& item : v.collection) {
        Persistent& target = prop.addItem(owner);
        for (const PropertyNode& p : item.properties)
            applyProperty(target, p);
    }
}

void applyProperty(Persistent& object, const PropertyNode& node)
{
    Persistent* current = &object;
    // A path like Font.Name is split; every segment but the last must be an Object property, which
    // moves current to its sub-object.
    const QList<QByteArray> segments = node.path.split('.');
    QString segmentName;
    try {
        for (qsizetype i = 0; i < segments.size(); ++i) {
            segmentName = QString::fromUtf8(segments[i]);
            const PropertyInfo* prop = current->classInfo().find(segments[i]);
            if (!prop)
                throw PropertyFailure{msg::propertyDoesNotExist(segmentName)};
            const bool last = i + 1 == segments.size();
            if (!last) {
                if (prop->type != PropType::Object)
                    throw PropertyFailure{msg::invalidPropertyPath()};
                current = prop->object(*current);
                continue;
            }
            if (prop->type == PropType::Collection) {
                applyCollection(*prop, *current, node.value);
            } else if (prop->type == PropType::Object || prop->readOnly()) {
                throw PropertyFailure{prop->type == PropType::Object ? msg::invalidPropertyValue()
                                                                    : msg::readOnlyProperty()};
            } else {
                prop->set(*current, node.value);
            }
        }
    } catch (const PropertyFailure& f) {
        // current is where the walk stopped, so the message names the sub-object and segment that
        // failed; a failure inside a collection item is wrapped again here, nesting the messages.
        throw PropertyFailure{msg::errorReading(objectLabel(*current), segmentName, f.message)};
    } catch (const std::exception& e) {
        throw PropertyFailure{msg::errorReading(objectLabel(*current), segmentName, QString::fromUtf8(e.what()))};
    }
}

class DocumentReader {
public:
    explicit DocumentReader(BlockDocument& document) : m_document(document) {}

    void read(const ObjectNode& root)
    {
        if (!root.name.isEmpty())
            m_document.Name = QString::fromUtf8(root.name);
        applyAll(m_document, root.properties);
        std::vector<Block*> order;
        for (const ObjectNode& child : root.children)
            readUnderDocument(child, order);
        for (Block* b : order)
            b->loaded();
        Notification afterLoad(NotifyCode::AfterLoad, &m_document.root());
        m_document.root().dispatch(afterLoad);
    }

private:
    BlockDocument& m_document;
    QSet<QByteArray> m_names;

    static void applyAll(Persistent& object, const std::vector<PropertyNode>& properties)
    {
        for (const PropertyNode& p : properties) {
            try {
                applyProperty(object, p);
            } catch (const PropertyFailure& f) {
                throw ReadError(p.line > 0 ? msg::onLine(f.message, p.line) : f.message);
            }
        }
    }

    void claimName(const ObjectNode& node)
    {
        if (node.name.isEmpty())
            return;
        // Empty names are never claimed; a second object with the same name anywhere in the file
        // fails.
        if (m_names.contains(node.name))
            fail(node, msg::duplicateName(QString::fromUtf8(node.name)));
        m_names.insert(node.name);
    }

    [[noreturn]] static void fail(const ObjectNode& node, const QString& message)
    {
        throw ReadError(node.line > 0 ? msg::onLine(message, node.line) : message);
    }

    std::unique_ptr<Block> create(const ObjectNode& node)
    {
        const BlockClass* cls = findBlockClass(node.className);
        // The class is checked before the name is claimed, so an unknown class is reported even
        // when its name is also a duplicate.
        if (!cls)
            fail(node, msg::classNotFound(QString::fromUtf8(node.className)));
        claimName(node);
        std::unique_ptr<Block> block = cls->create();
        block->objectName = node.name;
        return block;
    }

    void readUnderDocument(const ObjectNode& node, std::vector<Block*>& order)
    {
        std::unique_ptr<Block> block = create(node);
        if (auto* root = dynamic_cast<Root*>(block.get())) {
            // Ownership passes to the document; root stays valid as the new Root, which then
            // receives the node's properties and children.
            block.release();
            m_document.replaceRoot(std::unique_ptr<Root>(root));
            fill(*root, node, order, 0);
        } else {
            // A block straight under the document belongs on the label.
            Block* raw = block.get();
            m_document.root().AddBlock(std::move(block));
            fill(*raw, node, order, 0);
        }
    }

    void fill(Block& block, const ObjectNode& node, std::vector<Block*>& order, int depth)
    {
        if (depth > MaxNesting)
            fail(node, msg::nestedTooDeep());
        // Pushed before the children, so order lists each parent before its children; read() calls
        // loaded() in this order.
        order.push_back(&block);
        block.setLoading(true);
        applyAll(block, node.properties);
        std::vector<QByteArray> paths;
        paths.reserve(node.properties.size());
        for (const PropertyNode& p : node.properties)
            paths.push_back(p.path);
        // The block learns which property paths the file set, in file order, after all of them
        // were applied.
        block.propertiesRead(paths);
        for (const ObjectNode& childNode : node.children) {
            std::unique_ptr<Block> child = create(childNode);
            Block* raw = child.get();
            // Children of a text block are kept too: nothing of a design is dropped.
            block.Block::AddBlock(std::move(child));
            fill(*raw, childNode, order, depth + 1);
        }
        block.setLoading(false);
    }
};

} // namespace

void readDocument(BlockDocument& document, const ObjectNode& root)
{
    DocumentReader(document).read(root);
}

} // namespace kalvora::fileformat
