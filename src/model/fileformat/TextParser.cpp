/*
 * Parses object text by recursive descent and streams what it finds into an ObjectSink. The
 * tokenizer always holds the next unread token: each parse function checks that token, consumes
 * what it recognizes, and leaves the following token current. An object reaches the sink as
 * beginObject, its properties, endProperties, its child objects and endObject. A collection
 * reaches it as beginCollection, its items and endCollection. Nesting depth is counted for
 * objects, values and collections and checked against MaxNesting. Every error is thrown through
 * the tokenizer, so it carries the current token's line.
 */
#include "model/fileformat/TextParser.h"

#include "model/fileformat/ReadError.h"
#include "model/fileformat/TextTokenizer.h"

namespace kalvora::fileformat {

namespace {

// One function per rule of the object text grammar:
//   object   = ("object" | "inherited" | "inline") header property* object* "end"
//   header   = ident [":" ident] ["[" integer "]"]
//   property = ident {"." ident} "=" value
//   value    = integer | real | string {"+" string} | ident | "[" set "]" | "(" value* ")"
//            | "{" hex "}" | "<" {"item" ["[" integer "]"] property* "end"} ">"
class TextParser {
public:
    TextParser(QByteArrayView text, ObjectSink& sink) : m_t(text), m_sink(sink) {}

    // The root object is parsed at depth 0, and nothing after its "end" is read.
    void parseRoot() { parseObject(0); }

private:
    TextTokenizer m_t;
    ObjectSink& m_sink;
    QByteArray m_path;

    void checkChar(char c)
    {
        if (m_t.token() != Token::Char || m_t.charToken() != c)
            m_t.error(msg::expected(QString(QLatin1Char(c))));
    }
    void checkSymbol()
    {
        if (m_t.token() != Token::Symbol)
            m_t.error(msg::identifierExpected());
    }
    bool atChar(char c) const { return m_t.token() == Token::Char && m_t.charToken() == c; }
    bool atObjectStart() const { return m_t.symbolIs("object") || m_t.symbolIs("inherited") || m_t.symbolIs("inline"); }
    void checkNesting(int depth)
    {
        if (depth > MaxNesting)
            m_t.error(msg::nestedTooDeep());
    }

    // Requires "[" as the current token; returns the integer and leaves the token after "]"
    // current.
    std::int64_t parseOrder()
    {
        m_t.next(); // "["
        if (m_t.token() != Token::Integer)
            m_t.error(msg::numberExpected());
        const std::int64_t order = m_t.integer();
        m_t.next();
        checkChar(']');
        m_t.next();
        return order;
    }

    void parseObject(int depth)
    {
        checkNesting(depth);
        ObjectNode node;
        node.line = m_t.line();
        // Keywords are compared ignoring letter case, so "Object" and "INHERITED" are accepted
        // too.
        if (m_t.symbolIs("inherited"))
            node.flags |= ObjectNode::Inherited;
        else if (m_t.symbolIs("inline"))
            node.flags |= ObjectNode::Inline;
        else if (!m_t.symbolIs("object"))
            m_t.error(msg::expected(QStringLiteral("object")));
        m_t.next();
        // The header is parsed in full before beginObject, because the sink receives the name,
        // class and flags all together.
        parseHeader(node);
        m_sink.beginObject(node);
        // Properties are read until "end" or a nested object keyword. After the first child
        // object, anything that is neither a child object nor "end" fails with "'end' expected",
        // so all properties come before the children.
        while (!m_t.symbolIs("end") && !atObjectStart())
            parseProperty(depth);
        m_sink.endProperties();
        while (!m_t.symbolIs("end")) {
            if (!atObjectStart())
                m_t.error(msg::expected(QStringLiteral("end")));
            parseObject(depth + 1);
        }
        m_t.next();
        m_sink.endObject();
    }

    void parseHeader(ObjectNode& node)
    {
        checkSymbol();
        node.className = m_t.symbol().toByteArray();
        m_t.next();
        if (atChar(':')) {
            m_t.next();
            checkSymbol();
            // With a colon, the first identifier turns out to be the name. For example, "object
            // Button1: TButton" gives the name Button1 and the class TButton; without a colon the
            // name stays empty.
            node.name = node.className;
            node.className = m_t.symbol().toByteArray();
            m_t.next();
        }
        if (atChar('[')) {
            node.flags |= ObjectNode::ChildPos;
            node.childPos = parseOrder();
        }
    }

    void parseProperty(int depth)
    {
        const int line = m_t.line();
        checkSymbol();
        // The path is rebuilt from scratch for each property, for example "Font.Name".
        // beginCollection receives it before any item property overwrites it.
        m_path = m_t.symbol().toByteArray();
        m_t.next();
        while (atChar('.')) {
            m_t.next();
            checkSymbol();
            m_path.append('.');
            m_path.append(m_t.symbol());
            m_t.next();
        }
        checkChar('=');
        m_t.next();
        // A collection is streamed through the collection calls, never passed as a single property
        // value.
        if (atChar('<')) {
            parseCollection(line, depth + 1);
            return;
        }
        const Value value = parseValue(depth + 1);
        m_sink.property(m_path, value, line);
    }

    Value parseValue(int depth)
    {
        checkNesting(depth);
        switch (m_t.token()) {
        case Token::Integer: {
            Value v = Value::makeInteger(m_t.integer());
            m_t.next();
            return v;
        }
        case Token::Float: {
            Value v;
            // The kind comes from the tokenizer's suffix handling: Extended, or Single, Currency
            // or Date.
            v.kind = m_t.realKind();
            v.real = m_t.real();
            m_t.next();
            return v;
        }
        case Token::String: return parseString();
        case Token::Symbol: return parseIdentValue();
        case Token::Char:
            switch (m_t.charToken()) {
            case '[': return parseSet();
            case '(': return parseList(depth);
            case '{': return parseBinary();
            default: break;
            }
            break;
        case Token::Eof: break;
        }
        // error never returns, so no value follows; an end of text in value position lands here
        // too.
        m_t.error(msg::invalidPropertyValue());
    }

    Value parseString()
    {
        QString text = m_t.string();
        // next() returns the new token, so pieces joined with "+" are appended, as 'ab' + 'cd'
        // gives "abcd". The token after the last piece is left current.
        while (m_t.next() == Token::Char && m_t.charToken() == '+') {
            if (m_t.next() != Token::String)
                m_t.error(msg::stringExpected());
            text.append(m_t.string());
        }
        return Value::makeString(std::move(text));
    }

    Value parseIdentValue()
    {
        Value v;
        if (m_t.symbolIs("False"))
            v.kind = Value::Kind::False;
        else if (m_t.symbolIs("True"))
            v.kind = Value::Kind::True;
        else if (m_t.symbolIs("nil"))
            v.kind = Value::Kind::Nil;
        else
            v = Value::makeIdent(m_t.symbol().toByteArray());
        m_t.next();
        // Component references may carry dots (Form1.Button1).
        while (v.kind == Value::Kind::Ident && atChar('.')) {
            m_t.next();
            checkSymbol();
            v.ident.append('.');
            v.ident.append(m_t.symbol());
            m_t.next();
        }
        return v;
    }

    Value parseSet()
    {
        Value v;
        v.kind = Value::Kind::Set;
        m_t.next();
        if (!atChar(']')) {
            for (;;) {
                // Integers are stored as decimal text, and a string as "#" plus the code of its
                // first character, so 'A' becomes "#65". An empty string falls through to the
                // identifier check and is rejected.
                if (m_t.token() == Token::Integer)
                    v.names.push_back(QByteArray::number(qlonglong(m_t.integer())));
                else if (m_t.token() == Token::String && !m_t.string().isEmpty())
                    v.names.push_back("#" + QByteArray::number(m_t.string().at(0).unicode()));
                else {
                    checkSymbol();
                    v.names.push_back(m_t.symbol().toByteArray());
                }
                m_t.next();
                if (atChar(']'))
                    break;
                checkChar(',');
                m_t.next();
            }
        }
        // Consumes "]", so an empty set "[]" yields a Set with no names.
        m_t.next();
        return v;
    }

    Value parseList(int depth)
    {
        Value v;
        v.kind = Value::Kind::List;
        m_t.next();
        // List values follow one another without separators; a list left open reaches end of text
        // and fails as an invalid value.
        while (!atChar(')'))
            v.items.push_back(parseValue(depth + 1));
        m_t.next();
        return v;
    }

    Value parseBinary()
    {
        // hexToBinary consumes up to "}" and makes it the current token; next() then steps past
        // it.
        Value v = Value::makeBinary(m_t.hexToBinary());
        m_t.next();
        return v;
    }

    // A collection streams its items: "<" {"item" ["[" n "]"] property* "end"} ">".
    void parseCollection(int line, int depth)
    {
        checkNesting(depth);
        m_sink.beginCollection(m_path, line);
        m_t.next();
        while (!atChar('>')) {
            if (!m_t.symbolIs("item"))
                m_t.error(msg::expected(QStringLiteral("item")));
            m_t.next();
            Value::Item item;
            if (atChar('[')) {
                item.hasOrder = true;
                item.order = parseOrder();
            }
            m_sink.beginItem(item);
            // Item properties run until "end" at one level deeper, so a collection nested in an
            // item raises the depth again.
            while (!m_t.symbolIs("end"))
                parseProperty(depth + 1);
            m_t.next();
            m_sink.endItem();
        }
        m_t.next();
        m_sink.endCollection();
    }
};

} // namespace

void parseObjectText(QByteArrayView text, ObjectSink& sink)
{
    TextParser(text, sink).parseRoot();
}

ObjectNode parseObjectText(QByteArrayView text)
{
    TreeSink sink;
    parseObjectText(text, sink);
    return sink.take();
}

} // namespace kalvora::fileformat
