#pragma once

// The object tree: the common form of a design between its object text, its binary object
// stream and the live document. The text parser and the binary reader produce it, the text and
// binary writers consume it; the schema layer moves it into and out of the model.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kalvora::fileformat {

struct PropertyNode;

// One value as it stands in a design. Only the members that belong to its kind are used.
struct Value {
    enum class Kind : std::uint8_t {
        Integer,  // integer: 8-, 16-, 32- or 64-bit on the stream, decimal in text
        Extended, // real without suffix (80-bit extended on the stream)
        Single,   // real with suffix "s"
        Currency, // real with suffix "c" (stream: 64-bit integer x 10000)
        Date,     // real with suffix "d" (stream: double)
        Double,   // real from a stream tag 21 (no text suffix; written like Extended)
        Ident,    // enumeration member or other identifier
        False,
        True,
        Nil,
        Set,        // identifiers in `names`
        String,     // text in `text`
        List,       // values in `items` (a string list)
        Collection, // items in `collection`
        Binary,     // bytes in `bytes`
    };
    // How a string travelled on the binary stream; text always reads as Wide and the binary
    // writer picks the form from the characters.
    enum class StringForm : std::uint8_t { Short, Long, Wide, Utf8 };

    Kind kind = Kind::Nil;
    StringForm stringForm = StringForm::Wide;
    std::int64_t integer = 0;
    long double real = 0;
    QByteArray ident;              // Ident
    QString text;                  // String
    QByteArray bytes;              // Binary
    std::vector<QByteArray> names; // Set
    std::vector<Value> items;      // List
    struct Item {
        bool hasOrder = false; // "item [n]" on reading; never written by the system
        std::int64_t order = 0;
        std::vector<PropertyNode> properties;
    };
    std::vector<Item> collection; // Collection

    static Value makeInteger(std::int64_t v)
    {
        Value r;
        r.kind = Kind::Integer;
        r.integer = v;
        return r;
    }
    static Value makeReal(long double v)
    {
        Value r;
        r.kind = Kind::Extended;
        r.real = v;
        return r;
    }
    static Value makeBool(bool v)
    {
        Value r;
        r.kind = v ? Kind::True : Kind::False;
        return r;
    }
    static Value makeIdent(QByteArray v)
    {
        Value r;
        r.kind = Kind::Ident;
        r.ident = std::move(v);
        return r;
    }
    static Value makeString(QString v)
    {
        Value r;
        r.kind = Kind::String;
        r.text = std::move(v);
        return r;
    }
    static Value makeBinary(QByteArray v)
    {
        Value r;
        r.kind = Kind::Binary;
        r.bytes = std::move(v);
        return r;
    }

    bool isReal() const { return kind >= Kind::Extended && kind <= Kind::Double; }
};

// "Path = value": a property of an object or of a collection item. `path` is the dotted path
// as written (Paper.EtiketSatir, Fill.Texture.Data).
struct PropertyNode {
    QByteArray path;
    Value value;
    int line = 0; // 1-based line in the object text, 0 when read from a stream
};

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
