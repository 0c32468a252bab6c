/*
 * Serializes an object tree to object text in one buffer. m_level holds the indent depth and is
 * raised around properties, child objects, long strings, lists, collections and binary data.
 * identifier() writes every name, path, class and enum ident and notes any byte above 127; since
 * such a byte may appear anywhere, the UTF-8 byte-order mark is prepended only after the whole
 * text is built. Strings are split into quoted runs and #code units and wrapped at 64 code units
 * per line; binary data is hex at 32 bytes per line.
 */
#include "fileformat/TextWriter.h"

#include "fileformat/RealFormat.h"

#include <algorithm>

namespace kalvora::fileformat {

namespace {

constexpr int LineLength = 64;
constexpr int BytesPerLine = 32;

class TextWriter {
public:
    QByteArray take(const ObjectNode& root)
    {
        m_out.reserve(64 * 1024);
        writeObject(root);
        // take moves the buffer out, so one TextWriter writes one tree.
        if (m_needsBom)
            m_out.prepend("\xEF\xBB\xBF");
        return std::move(m_out);
    }

private:
    QByteArray m_out;
    int m_level = 0;
    bool m_needsBom = false;

    void indent() { m_out.append(2 * m_level, ' '); }
    void newLine()
    {
        m_out.append("\r\n");
        indent();
    }
    void identifier(const QByteArray& id)
    {
        // The first byte over 127 sets the flag; later identifiers skip the scan.
        if (!m_needsBom && std::any_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }))
            m_needsBom = true;
        m_out.append(id);
    }

    void writeObject(const ObjectNode& node)
    {
        indent();
        if (node.flags & ObjectNode::Inherited)
            m_out.append("inherited ");
        else if (node.flags & ObjectNode::Inline)
            m_out.append("inline ");
        else
            m_out.append("object ");
        if (!node.name.isEmpty()) {
            identifier(node.name);
            m_out.append(": ");
        }
        identifier(node.className);
        if (node.flags & ObjectNode::ChildPos) {
            m_out.append(" [");
            m_out.append(QByteArray::number(node.childPos));
            m_out.append(']');
        }
        m_out.append("\r\n");
        ++m_level;
        for (const PropertyNode& p : node.properties)
            writeProperty(p);
        for (const ObjectNode& child : node.children)
            writeObject(child);
        --m_level;
        // The indent is back at the object's level, so 'end' lines up with its keyword.
        indent();
        m_out.append("end\r\n");
    }

    void writeProperty(const PropertyNode& p)
    {
        indent();
        identifier(p.path);
        m_out.append(" = ");
        writeValue(p.value);
        m_out.append("\r\n");
    }

    void writeValue(const Value& v)
    {
        using K = Value::Kind;
        switch (v.kind) {
        case K::Integer: m_out.append(QByteArray::number(qlonglong(v.integer))); break;
        // Extended and Double have no suffix; Single, Currency and Date add s, c and d after the
        // number.
        case K::Extended:
        case K::Double: appendReal(m_out, v.real); break;
        case K::Single: appendReal(m_out, v.real); m_out.append('s'); break;
        case K::Currency: appendReal(m_out, v.real); m_out.append('c'); break;
        case K::Date: appendReal(m_out, v.real); m_out.append('d'); break;
        case K::Ident: identifier(v.ident); break;
        case K::False: m_out.append("False"); break;
        case K::True: m_out.append("True"); break;
        case K::Nil: m_out.append("nil"); break;
        case K::Set: writeSet(v); break;
        case K::String: writeString(v.text); break;
        case K::List: writeList(v); break;
        case K::Collection: writeCollection(v); break;
        case K::Binary: writeBinary(v.bytes); break;
        }
    }

    void writeSet(const Value& v)
    {
        m_out.append('[');
        for (std::size_t i = 0; i < v.names.size(); ++i) {
            if (i > 0)
                m_out.append(", ");
            identifier(v.names[i]);
        }
        m_out.append(']');
    }

    // Printable ASCII except the quote goes inside quotes; every other code unit is written as
    // #code, so it's becomes 'it'#39's'.
    static bool quotable(char16_t c) { return c >= u' ' && c != u'\'' && c <= 127; }

    void writeString(const QString& text)
    {
        const qsizetype length = text.size();
        if (length == 0) {
            m_out.append("''");
            return;
        }
        const char16_t* w = reinterpret_cast<const char16_t*>(text.utf16());
        ++m_level;
        // Text over 64 code units starts on a new line one level deeper.
        if (length > LineLength)
            newLine();
        qsizetype i = 0, lineStart = 0;
        while (i < length) {
            bool lineBreak = false;
            if (quotable(w[i])) {
                const qsizetype runStart = i;
                do {
                    ++i;
                } while (i < length && quotable(w[i]) && i - lineStart < LineLength);
                lineBreak = i - lineStart >= LineLength;
                m_out.append('\'');
                for (qsizetype j = runStart; j < i; ++j)
                    m_out.append(char(w[j]));
                m_out.append('\'');
            } else {
                m_out.append('#');
                m_out.append(QByteArray::number(int(w[i])));
                ++i;
                lineBreak = i - lineStart >= LineLength;
            }
            // No ' +' after the last piece, so the value ends on the line it reached.
            if (lineBreak && i < length) {
                m_out.append(" +");
                newLine();
                lineStart = i;
            }
        }
        --m_level;
    }

    void writeList(const Value& v)
    {
        m_out.append('(');
        ++m_level;
        for (const Value& item : v.items) {
            // Each item gets its own indented line; ')' follows the last item directly, and an
            // empty list is '()'.
            newLine();
            writeValue(item);
        }
        --m_level;
        m_out.append(')');
    }

    void writeCollection(const Value& v)
    {
        m_out.append('<');
        ++m_level;
        for (const Value::Item& item : v.collection) {
            newLine();
            m_out.append("item");
            if (item.hasOrder) {
                m_out.append(" [");
                m_out.append(QByteArray::number(qlonglong(item.order)));
                m_out.append(']');
            }
            m_out.append("\r\n");
            ++m_level;
            for (const PropertyNode& p : item.properties)
                writeProperty(p);
            --m_level;
            // 'end' is indented at the item's level; the closing '>' follows the last 'end' on its
            // line.
            indent();
            m_out.append("end");
        }
        --m_level;
        m_out.append('>');
    }

    void writeBinary(const QByteArray& bytes)
    {
        static constexpr char Hex[] = "0123456789ABCDEF";
        m_out.append('{');
        ++m_level;
        // Under 32 bytes the hex stays between the braces on one line; from 32 on, each chunk of
        // 32 starts its own line, so 40 bytes give lines of 64 and 16 hex digits.
        const bool multiLine = bytes.size() >= BytesPerLine;
        for (qsizetype at = 0; at < bytes.size(); at += BytesPerLine) {
            if (multiLine)
                newLine();
            const qsizetype n = std::min<qsizetype>(BytesPerLine, bytes.size() - at);
            for (qsizetype i = 0; i < n; ++i) {
                const auto b = static_cast<unsigned char>(bytes[at + i]);
                // High nibble first, in upper-case hex.
                m_out.append(Hex[b >> 4]);
                m_out.append(Hex[b & 15]);
            }
        }
        --m_level;
        m_out.append('}');
    }
};

} // namespace

QByteArray writeObjectText(const ObjectNode& root)
{
    return TextWriter().take(root);
}

} // namespace kalvora::fileformat
