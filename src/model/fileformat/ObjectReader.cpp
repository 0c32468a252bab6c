/*
 * Turns a stream of objects and properties into a live design. DocumentReader is an ObjectSink: it
 * creates each named block class, attaches the block under the open parent, and assigns properties
 * by dotted path. With a document, the first object is the document itself; without one, it is a
 * single block that stays detached. A stack of open objects tracks nesting, and at most one open
 * collection receives the properties of its current item. A failing property becomes a ReadError
 * carrying its line number. After the walk, finish must be called to send the loaded and AfterLoad
 * notifications.
 */
#include "model/fileformat/ObjectReader.h"

#include "model/fileformat/BlockClasses.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/ReadError.h"
#include "model/fileformat/TextParser.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace kalvora::fileformat {

namespace {

// A failure while reading one property, before the line number is added.
struct PropertyFailure {
    QString message;
};

// Errors name an object by its component name, or by its class name when it has none.
QString objectLabel(const Persistent& object)
{
    const QString name = object.componentName();
    if (!name.isEmpty())
        return name;
    const std::string_view cls = object.classInfo().name;
    return QString::fromLatin1(cls.data(), qsizetype(cls.size()));
}

// The property a dotted path names, and the object that holds it.
struct Target {
    Persistent* owner;
    const PropertyInfo* prop;
    QString segment;
};

// Walks a path such as "Font.Name" one segment at a time. Every segment but the last must be an
// Object property, and the object it holds becomes the next owner; the last segment is the
// property returned. An unknown segment, or an inner segment that is not an object, throws
// PropertyFailure naming the owner at that step.
Target resolve(Persistent& object, QByteArrayView path)
{
    Persistent* owner = &object;
    qsizetype start = 0;
    for (;;) {
        const qsizetype dot = path.indexOf('.', start);
        // The segment runs from start up to the next dot, or to the end of the path when no dot is
        // left.
        const QByteArrayView segment = path.sliced(start, (dot < 0 ? path.size() : dot) - start);
        const QString name = QString::fromUtf8(segment);
        const PropertyInfo* prop = owner->classInfo().find(segment);
        if (!prop)
            throw PropertyFailure{msg::errorReading(objectLabel(*owner), name, msg::propertyDoesNotExist(name))};
        if (dot < 0)
            return {owner, prop, name};
        if (prop->type != PropType::Object)
            throw PropertyFailure{msg::errorReading(objectLabel(*owner), name, msg::invalidPropertyPath())};
        owner = prop->object(*owner);
        start = dot + 1;
    }
}

// Only plain values are assigned. Object, collection and read-only properties are refused, and any
// std::exception from the setter becomes a PropertyFailure carrying its message.
void assign(const Target& t, const Value& value)
{
    auto fail = [&t](const QString& inner) {
        return PropertyFailure{msg::errorReading(objectLabel(*t.owner), t.segment, inner)};
    };
    if (t.prop->type == PropType::Object || t.prop->type == PropType::Collection)
        throw fail(msg::invalidPropertyValue());
    if (t.prop->readOnly())
        throw fail(msg::readOnlyProperty());
    try {
        t.prop->set(*t.owner, value);
    } catch (const std::exception& e) {
        throw fail(QString::fromUtf8(e.what()));
    }
}

// Applies a notification to a block that has no Root, and to every block below it, in tree order.
void handleInTree(Block& block, Notification& n)
{
    block.HandleNotification(n);
    for (const auto& child : block.children())
        handleInTree(*child, n);
}

// Builds the document as the design streams in. Without a document the stream's root object is
// one block, which stays detached.
class DocumentReader : public ObjectSink {
public:
    explicit DocumentReader(BlockDocument* document) : m_document(document) {}

    std::unique_ptr<Block> takeDetached() { return std::move(m_detached); }

    // Loaded calls go in the order the objects began, so parents come before their children, and
    // only once the whole tree is in place. AfterLoad then goes to the Root through dispatch. A
    // detached block has no Root, so AfterLoad goes to it and to each block below it directly.
    void finish()
    {
        for (Block* b : m_order)
            b->loaded();
        if (m_document) {
            Notification afterLoad(NotifyCode::AfterLoad, &m_document->root());
            m_document->root().dispatch(afterLoad);
        } else if (m_detached) {
            Notification afterLoad(NotifyCode::AfterLoad, m_detached.get());
            handleInTree(*m_detached, afterLoad);
        }
    }

    void beginObject(const ObjectNode& header) override
    {
        // A name the object text cannot carry (a control character, as a binary stream may hold).
        if (std::any_of(header.name.begin(), header.name.end(), [](char c) { return uchar(c) < 0x20; }))
            fail(header.line, msg::identifierExpected());
        // With a document, the outermost object is the document itself. Its name, if any, becomes
        // the document's Name, and it is pushed with no block, so its properties are assigned to
        // the document.
        if (m_open.empty() && m_document) {
            if (!header.name.isEmpty())
                m_document->Name = QString::fromUtf8(header.name);
            m_open.push_back({m_document, nullptr, {}});
            return;
        }
        // Once more than MaxNesting objects are open, any further object fails the read.
        if (m_open.size() > std::size_t(MaxNesting))
            fail(header.line, msg::nestedTooDeep());
        // Each block is attached before its properties arrive, and it stays in the loading state
        // until its endObject.
        Block* block = attach(create(header));
        block->setLoading(true);
        m_order.push_back(block);
        m_open.push_back({block, block, {}});
    }

    void property(QByteArrayView path, const Value& value, int line) override
    {
        try {
            // Inside a collection, properties go to the current item, and a property while no item
            // is open is an error. Failures are wrapped again so the message also names the
            // collection's owner and segment.
            if (m_collection) {
                if (!m_collection->item)
                    throw PropertyFailure{msg::invalidPropertyValue()};
                try {
                    assign(resolve(*m_collection->item, path), value);
                } catch (const PropertyFailure& inner) {
                    throw PropertyFailure{
                        msg::errorReading(m_collection->ownerLabel, m_collection->segment, inner.message)};
                }
                return;
            }
            assign(resolve(*m_open.back().object, path), value);
            // Only paths set on a block are recorded, for propertiesRead; the document's own paths
            // are not kept.
            if (m_open.back().block)
                m_open.back().paths.push_back(path.toByteArray());
        } catch (const PropertyFailure& f) {
            fail(line, f.message);
        }
    }

    void beginCollection(QByteArrayView path, int line) override
    {
        try {
            // A collection cannot be opened while another one is still open.
            if (m_collection)
                throw PropertyFailure{msg::invalidPropertyValue()};
            const Target t = resolve(*m_open.back().object, path);
            if (t.prop->type != PropType::Collection)
                throw PropertyFailure{msg::errorReading(objectLabel(*t.owner), t.segment, msg::invalidPropertyValue())};
            // The owner's label and the segment are captured now, so that errors in item
            // properties can be wrapped later without resolving the path again.
            m_collection = Collection{t.prop, t.owner, nullptr, false, objectLabel(*t.owner), t.segment};
            if (m_open.back().block)
                m_open.back().paths.push_back(path.toByteArray());
        } catch (const PropertyFailure& f) {
            fail(line, f.message);
        }
    }

    void beginItem(const Value::Item&) override
    {
        // An item that arrives outside a collection is ignored.
        if (!m_collection)
            return;
        // A collection with items replaces the construction items; "<>" keeps them.
        if (!m_collection->cleared) {
            m_collection->prop->clearItems(*m_collection->owner);
            m_collection->cleared = true;
        }
        // Each item is added fresh to the owner and receives properties until endItem clears the
        // pointer.
        m_collection->item = &m_collection->prop->addItem(*m_collection->owner);
    }

    void endItem() override
    {
        if (m_collection)
            m_collection->item = nullptr;
    }

    void endCollection() override { m_collection.reset(); }

    void endProperties() override
    {
        // This runs once all of a block's own properties are in and before its children begin. The
        // block learns exactly which paths the file set.
        if (Block* block = m_open.back().block)
            block->propertiesRead(m_open.back().paths);
    }

    void endObject() override
    {
        // The block leaves the loading state, and popping it makes its parent the open object
        // again.
        if (Block* block = m_open.back().block)
            block->setLoading(false);
        m_open.pop_back();
    }

private:
    struct Open {
        Persistent* object;
        Block* block;                  // null for the document
        std::vector<QByteArray> paths; // what the file set, for propertiesRead
    };
    struct Collection {
        const PropertyInfo* prop;
        Persistent* owner;
        Persistent* item;
        bool cleared;
        QString ownerLabel;
        QString segment;
    };

    BlockDocument* m_document;
    std::unique_ptr<Block> m_detached; // the root object when there is no document
    // Component names seen so far across the whole read. Empty names are never recorded, so any
    // number of unnamed blocks may appear.
    QSet<QByteArray> m_names;
    // Every block created, in the order its object began; finish walks it.
    std::vector<Block*> m_order;
    std::vector<Open> m_open;
    std::optional<Collection> m_collection;

    [[noreturn]] static void fail(int line, const QString& message)
    {
        // A line of 0 or less adds no line number to the message.
        throw ReadError(line > 0 ? msg::onLine(message, line) : message);
    }

    std::unique_ptr<Block> create(const ObjectNode& header)
    {
        // The class lookup ignores letter case; a class not in the block class list fails here.
        const ClassInfo* cls = findBlockClass(header.className);
        if (!cls)
            fail(header.line, msg::classNotFound(QString::fromUtf8(header.className)));
        if (!header.name.isEmpty()) {
            if (m_names.contains(header.name))
                fail(header.line, msg::duplicateName(QString::fromUtf8(header.name)));
            m_names.insert(header.name);
        }
        // A Root holds a label's blocks and is never one block on its own.
        if (!m_document && m_open.empty() && cls == &Root::staticClassInfo())
            fail(header.line, msg::notAPlaceableBlock(QString::fromUtf8(header.className)));
        std::unique_ptr<Block> block = cls->create();
        block->objectName = header.name;
        return block;
    }

    Block* attach(std::unique_ptr<Block> block)
    {
        Block* raw = block.get();
        Block* parent = m_open.empty() ? nullptr : m_open.back().block;
        // There are four cases. With no document and no parent, this is the one detached block.
        // With a parent, the block becomes its child. A Root straight under the document replaces
        // the document's Root. Any other block at that level goes onto the current Root. The
        // qualified Block::AddBlock call bypasses any override in the parent's class.
        if (!m_document && !parent) {
            m_detached = std::move(block);
        } else if (parent) {
            // Children of a text block are kept too: nothing of a design is dropped.
            parent->Block::AddBlock(std::move(block));
        } else if (auto* root = dynamic_cast<Root*>(raw)) {
            // The pointer is released before it is wrapped as unique_ptr<Root>, so ownership
            // passes exactly once and raw stays valid for the caller.
            block.release();
            m_document->replaceRoot(std::unique_ptr<Root>(root));
        } else {
            // A block straight under the document belongs on the label.
            m_document->root().Block::AddBlock(std::move(block));
        }
        return raw;
    }
};

} // namespace

void readDocument(BlockDocument& document, const ObjectNode& root)
{
    DocumentReader reader(&document);
    walkTree(root, reader);
    reader.finish();
}

void readDocumentText(BlockDocument& document, QByteArrayView text)
{
    // A first pass into a sink that keeps nothing reports any syntax error before a single block
    // is created; the second pass then builds the design.
    NullSink syntaxOnly;
    parseObjectText(text, syntaxOnly);
    DocumentReader reader(&document);
    parseObjectText(text, reader);
    reader.finish();
}

std::unique_ptr<Block> readBlock(const ObjectNode& root)
{
    // With no document, the root object becomes the detached block, and create refuses a Root in
    // that place.
    DocumentReader reader(nullptr);
    walkTree(root, reader);
    reader.finish();
    // The block is moved out only after finish, so its loaded and AfterLoad notifications have
    // already run.
    return reader.takeDetached();
}

} // namespace kalvora::fileformat
