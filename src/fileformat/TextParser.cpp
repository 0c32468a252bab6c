/*
 * Parses object text into an ObjectNode tree by recursive descent over a token stream, one method
 * per grammar rule. Each method starts at its first token and leaves the tokenizer on the token
 * after what it consumed, which the next rule relies on. A depth counter grows with each nested
 * object, property value, list and collection, and parsing fails with an error once it passes
 * MaxNesting.
 */
#include "fileformat/TextParser.h"

#include "fileformat/ReadError.h"
#include "fileformat/TextTokenizer.h"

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
    explicit TextParser(QByteArrayView text) : m_t(text) {}

    ObjectNode parseRoot()
    {
        ObjectNode root;
        parseObject(root, 0);
        return root;
    }

private:
    TextTokenizer m_t;

    // checkChar and checkSymbol only test the current token; callers advance with next()
    // themselves.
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
    bool atObjectStart() const
    {
        return m_t.symbolIs("object") || m_t.symbolIs("inherited") || m_t.symbolIs("inline");
    }
    void checkNesting(int depth)
    {
        if (depth > MaxNesting)
            m_t.error(msg::nestedTooDeep());
    }

    // Expects the current token to be '[' and reads '[n]', returning n; used for an object's child
    // position and a collection item's order.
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

    void parseObject(ObjectNode& node, int depth)
    {
        checkNesting(depth);
        // The line of the keyword is kept for later messages.
        node.line = m_t.line();
        if (m_t.symbolIs("inherited"))
            node.flags |= ObjectNode::Inherited;
        else if (m_t.symbolIs("inline"))
            node.flags |= ObjectNode::Inline;
        else if (!m_t.symbolIs("object"))
            m_t.error(msg::expected(QStringLiteral("object")));
        m_t.next();
        parseHeader(node);
        // All properties come before child objects: a property after a child makes the second loop
        // fail with 'end' expected.
        while (!m_t.symbolIs("end") && !atObjectStart())
            node.properties.push_back(parseProperty(depth));
        while (!m_t.symbolIs("end")) {
            if (!atObjectStart())
                m_t.error(msg::expected(QStringLiteral("end")));
            node.children.emplace_back();
            parseObject(node.children.back(), depth + 1);
        }
        m_t.next();
    }

    void parseHeader(ObjectNode& node)
    {
        checkSymbol();
        node.className = m_t.symbol().toByteArray();
        m_t.next();
        // With a colon the first identifier was the name: 'Label1: TLabel' gives name Label1 and
        // class TLabel.
        if (atChar(':')) {
            m_t.next();
            checkSymbol();
            node.name = node.className;
            node.className = m_t.symbol().toByteArray();
            m_t.next();
        }
        if (atChar('[')) {
            // ChildPos records that the header had [n], so the writer can write it back.
            node.flags |= ObjectNode::ChildPos;
            node.childPos = parseOrder();
        }
    }

    PropertyNode parseProperty(int depth)
    {
        PropertyNode p;
        p.line = m_t.line();
        checkSymbol();
        p.path = m_t.symbol().toByteArray();
        m_t.next();
        // Dotted paths are joined as written: Font . Name becomes Font.Name.
        while (atChar('.')) {
            m_t.next();
            checkSymbol();
            p.path.append('.');
            p.path.append(m_t.symbol());
            m_t.next();
        }
        checkChar('=');
        m_t.next();
        // A value counts one level deeper than its property.
        p.value = parseValue(depth + 1);
        return p;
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
            case '<': return parseCollection(depth);
            default: break;
            }
            break;
        case Token::Eof: break;
        }
        // Any other character, or the end of the text, cannot start a value.
        m_t.error(msg::invalidPropertyValue());
    }

    Value parseString()
    {
        QString text = m_t.string();
        // next() advances inside the condition, so the loop leaves the tokenizer past the last
        // string; 'ab' + 'cd' gives abcd.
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
                // Elements are stored as text: an integer in decimal, a non-empty string as '#'
                // plus its first code unit, so 'A' becomes #65, and anything else must be an
                // identifier.
                if (m_t.token() == Token::Integer)
                    v.names.push_back(QByteArray::number(qlonglong(m_t.integer())));
                else if (m_t.token() == Token::String && !m_t.string().isEmpty())
                    v.names.push_back("#" + QByteArray::number(m_t.string().at(0).unicode()));
                else {
                    checkSymbol();
                    v.names.push_back(m_t.symbol().toByteArray());
                }
                m_t.next();
                // Elements are separated by commas; '[]' gives an empty set.
                if (atChar(']'))
                    break;
                checkChar(',');
                m_t.next();
            }
        }
        m_t.next();
        return v;
    }

    Value parseList(int depth)
    {
        Value v;
        v.kind = Value::Kind::List;
        m_t.next();
        // List items have no separators; the end of the text is rejected by parseValue.
        while (!atChar(')'))
            v.items.push_back(parseValue(depth + 1));
        m_t.next();
        return v;
    }

    Value parseBinary()
    {
        Value v = Value::makeBinary(m_t.hexToBinary());
        m_t.next();
        return v;
    }

    Value parseCollection(int depth)
    {
        Value v;
        v.kind = Value::Kind::Collection;
        m_t.next();
        while (!atChar('>')) {
            // Each item is 'item', an optional [n] order, its properties, then 'end'; only
            // properties may appear inside an item.
            if (!m_t.symbolIs("item"))
                m_t.error(msg::expected(QStringLiteral("item")));
            m_t.next();
            Value::Item item;
            if (atChar('[')) {
                item.hasOrder = true;
                item.order = parseOrder();
            }
            while (!m_t.symbolIs("end"))
                item.properties.push_back(parseProperty(depth + 1));
            m_t.next();
            v.collection.push_back(std::move(item));
        }
        m_t.next();
        return v;
    }
};

} // namespace

ObjectNode parseObjectText(QByteArrayView text)
{
    return TextParser(text).parseRoot();
}

} // namespace kalvora::fileformat
