#pragma once

// A published property's value as it stands in a design, and a property as "path = value". The
// design file's reader and writer carry these between the file and the class's property list.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace kalvora {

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

    // Defined below PropertyNode: building a Value needs every member type complete.
    static Value makeInteger(std::int64_t v);
    static Value makeReal(long double v);
    static Value makeBool(bool v);
    static Value makeIdent(QByteArray v);
    static Value makeString(QString v);
    static Value makeBinary(QByteArray v);

    bool isReal() const { return kind >= Kind::Extended && kind <= Kind::Double; }
};

// "Path = value": a property of an object or of a collection item. `path` is the dotted path
// as written (Paper.EtiketSatir, Fill.Texture.Data).
struct PropertyNode {
    QByteArray path;
    Value value;
    int line = 0; // 1-based line in the object text, 0 when read from a stream
};

inline Value Value::makeInteger(std::int64_t v)
{
    Value r;
    r.kind = Kind::Integer;
    r.integer = v;
    return r;
}

inline Value Value::makeReal(long double v)
{
    Value r;
    r.kind = Kind::Extended;
    r.real = v;
    return r;
}

inline Value Value::makeBool(bool v)
{
    Value r;
    r.kind = v ? Kind::True : Kind::False;
    return r;
}

inline Value Value::makeIdent(QByteArray v)
{
    Value r;
    r.kind = Kind::Ident;
    r.ident = std::move(v);
    return r;
}

inline Value Value::makeString(QString v)
{
    Value r;
    r.kind = Kind::String;
    r.text = std::move(v);
    return r;
}

inline Value Value::makeBinary(QByteArray v)
{
    Value r;
    r.kind = Kind::Binary;
    r.bytes = std::move(v);
    return r;
}

} // namespace kalvora
