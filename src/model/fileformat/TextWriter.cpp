/*
 * TextSink turns sink calls into object text appended to m_out, with CRLF line endings and two
 * spaces of indent per m_level. Values are formatted by kind. Reals go through appendReal, with s,
 * c or d for Single, Currency and Date. Strings become quoted runs and #codes, wrapped at 64
 * characters per line. Binary becomes hexadecimal, 32 bytes per line. Any identifier byte above
 * 127 makes take() prepend a UTF-8 byte order mark. writeObjectText replays a tree into a TextSink
 * through walkTree.
 */
#include "model/fileformat/TextWriter.h"

#include "model/fileformat/RealFormat.h"

#include <algorithm>
#include <charconv>

namespace kalvora::fileformat {

namespace {

constexpr int LineLength = 64;
constexpr int BytesPerLine = 32;

bool quotable(char16_t c)
{
    // Only printable ASCII other than the quote goes inside quotes, so "it's" is written as
    // 'it'#39's'.
    return c >= u' ' && c != u'\'' && c <= 127;
}

void appendInteger(QByteArray& out, std::int64_t v)
{
    // 24 characters hold any int64, the longest being 20 characters for the minimum.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

} // namespace

TextSink::TextSink()
{
    m_out.reserve(1 << 16);
}

QByteArray TextSink::take()
{
    // The mark can only be added at the end, since it depends on every identifier written. String
    // values never trigger it because non-ASCII characters are written as #codes.
    if (m_needsBom)
        m_out.prepend("\xEF\xBB\xBF");
    return std::move(m_out);
}

void TextSink::indent()
{
    m_out.append(2 * m_level, ' ');
}

void TextSink::newLine()
{
    m_out.append("\r\n", 2);
    indent();
}

void TextSink::identifier(QByteArrayView id)
{
    if (!m_needsBom && std::any_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }))
        m_needsBom = true;
    m_out.append(id);
}

void TextSink::beginObject(const ObjectNode& header)
{
    indent();
    if (header.flags & ObjectNode::Inherited)
        m_out.append("inherited ");
    else if (header.flags & ObjectNode::Inline)
        m_out.append("inline ");
    else
        m_out.append("object ");
    // With an empty name the header is just "object ClassName".
    if (!header.name.isEmpty()) {
        identifier(header.name);
        m_out.append(": ");
    }
    identifier(header.className);
    if (header.flags & ObjectNode::ChildPos) {
        m_out.append(" [");
        appendInteger(m_out, header.childPos);
        m_out.append(']');
    }
    m_out.append("\r\n", 2);
    ++m_level;
}

void TextSink::endObject()
{
    --m_level;
    indent();
    m_out.append("end\r\n", 5);
}

void TextSink::property(QByteArrayView path, const Value& value, int)
{
    indent();
    identifier(path);
    m_out.append(" = ", 3);
    writeValue(value);
    m_out.append("\r\n", 2);
}

void TextSink::beginCollection(QByteArrayView path, int)
{
    indent();
    identifier(path);
    // Each item starts on a new line one level deeper, and ">" follows the last item's "end"
    // directly, as "Items = <", "  item", "  end>".
    m_out.append(" = <", 4);
    ++m_level;
}

void TextSink::beginItem(const Value::Item& item)
{
    newLine();
    m_out.append("item", 4);
    if (item.hasOrder) {
        m_out.append(" [");
        appendInteger(m_out, item.order);
        m_out.append(']');
    }
    m_out.append("\r\n", 2);
    ++m_level;
}

void TextSink::endItem()
{
    --m_level;
    indent();
    // No line break follows "end", so the next item's newLine or the collection's ">" comes
    // straight after it.
    m_out.append("end", 3);
}

void TextSink::endCollection()
{
    --m_level;
    m_out.append(">\r\n", 3);
}

void TextSink::writeValue(const Value& v)
{
    using K = Value::Kind;
    switch (v.kind) {
    case K::Integer: appendInteger(m_out, v.integer); break;
    case K::Extended:
    case K::Double: appendReal(m_out, v.real); break;
    case K::Single:
        appendReal(m_out, v.real);
        m_out.append('s');
        break;
    case K::Currency:
        appendReal(m_out, v.real);
        m_out.append('c');
        break;
    case K::Date:
        appendReal(m_out, v.real);
        m_out.append('d');
        break;
    case K::Ident: identifier(v.ident); break;
    case K::False: m_out.append("False"); break;
    case K::True: m_out.append("True"); break;
    case K::Nil: m_out.append("nil"); break;
    case K::Set: writeSet(v); break;
    case K::String: writeString(v.text); break;
    case K::List: writeList(v); break;
    case K::Collection: m_out.append("<>"); break; // collections arrive through beginCollection
    case K::Binary: writeBinary(v.bytes); break;
    }
}

void TextSink::writeSet(const Value& v)
{
    m_out.append('[');
    for (std::size_t i = 0; i < v.names.size(); ++i) {
        if (i > 0)
            m_out.append(", ", 2);
        identifier(v.names[i]);
    }
    m_out.append(']');
}

void TextSink::writeString(const QString& text)
{
    const qsizetype length = text.size();
    if (length == 0) {
        m_out.append("''", 2);
        return;
    }
    const char16_t* w = reinterpret_cast<const char16_t*>(text.utf16());
    // The level is raised so continuation lines indent one step deeper than the property.
    ++m_level;
    // A string longer than 64 characters starts on its own line after " = ".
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
            const qsizetype at = m_out.size();
            m_out.resize(at + (i - runStart));
            char* dst = m_out.data() + at;
            for (qsizetype j = runStart; j < i; ++j)
                *dst++ = char(w[j]);
            m_out.append('\'');
        } else {
            m_out.append('#');
            appendInteger(m_out, int(w[i]));
            ++i;
            lineBreak = i - lineStart >= LineLength;
        }
        // A break is written only when more text follows, so the last piece never ends with " +".
        if (lineBreak && i < length) {
            m_out.append(" +", 2);
            newLine();
            lineStart = i;
        }
    }
    --m_level;
}

void TextSink::writeList(const Value& v)
{
    m_out.append('(');
    ++m_level;
    for (const Value& item : v.items) {
        newLine();
        writeValue(item);
    }
    --m_level;
    m_out.append(')');
}

void TextSink::writeBinary(const QByteArray& bytes)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    m_out.append('{');
    ++m_level;
    // Fewer than 32 bytes stay on the property's line, as {0A1B}; from 32 bytes up, each row of 32
    // starts a new line.
    const bool multiLine = bytes.size() >= BytesPerLine;
    for (qsizetype at = 0; at < bytes.size(); at += BytesPerLine) {
        if (multiLine)
            newLine();
        const qsizetype n = std::min<qsizetype>(BytesPerLine, bytes.size() - at);
        for (qsizetype i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(bytes[at + i]);
            m_out.append(Hex[b >> 4]);
            m_out.append(Hex[b & 15]);
        }
    }
    --m_level;
    m_out.append('}');
}

QByteArray writeObjectText(const ObjectNode& root)
{
    TextSink sink;
    walkTree(root, sink);
    return sink.take();
}

} // namespace kalvora::fileformat
