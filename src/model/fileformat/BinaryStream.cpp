/*
 * Writes and reads a tagged binary object stream that begins with the signature TPF0. Writing goes
 * through BinarySink, an ObjectSink that appends bytes in the order its callbacks arrive. It is
 * fed either by walkTree over an ObjectNode tree or directly by a caller's function. Reading goes
 * through BinaryReader, which rebuilds an ObjectNode tree from the bytes and throws ReadError on
 * truncated or malformed input. Every value starts with a one-byte tag, and a zero byte ends each
 * property list, child list, list value, collection item and collection.
 */
#include "model/fileformat/BinaryStream.h"

#include "model/document/Windows1254.h"
#include "model/fileformat/ReadError.h"
#include "model/fileformat/TextParser.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kalvora::fileformat {

// Extended values are copied as the first ten bytes of a long double. That holds only where long
// double is the 64-bit-mantissa extended format, and elsewhere this refuses to compile.
static_assert(std::numeric_limits<long double>::digits == 64, "80-bit extended reals expected");

namespace {

// These are the tag byte values as stored. vaNull, zero, doubles as the terminator for lists of
// properties, children, list items and collection items.
enum Tag : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21
};

// ---- writing

class BinarySink : public ObjectSink {
public:
    BinarySink() { m_out.append("TPF0"); }
    QByteArray take() { return std::move(m_out); }

    void beginObject(const ObjectNode& header) override
    {
        // The byte at an object's start is normally the class name's length. A non-zero flag set
        // is written there instead, as 0xF0 plus the flags, and the reader detects it by the top
        // four bits, so flags must fit in the low nibble. For example, flags 2 give byte 0xF2.
        if (header.flags) {
            byte(std::uint8_t(0xF0 | header.flags));
            if (header.flags & ObjectNode::ChildPos)
                writeInteger(header.childPos);
        }
        shortStr(header.className);
        shortStr(header.name);
    }
    void property(QByteArrayView path, const Value& value, int) override
    {
        shortStr(path);
        writeValue(value);
    }
    void beginCollection(QByteArrayView path, int) override
    {
        shortStr(path);
        byte(vaCollection);
    }
    // An item with an order writes it as a tagged integer before vaList. The reader tells the two
    // forms apart by whether the first byte is vaList.
    void beginItem(const Value::Item& item) override
    {
        if (item.hasOrder)
            writeInteger(item.order);
        byte(vaList);
    }
    // The four end callbacks each write one zero byte. The caller must issue them in the nesting
    // the reader expects: an object's properties, then endProperties, then its children, then
    // endObject.
    void endItem() override { byte(vaNull); }
    void endCollection() override { byte(vaNull); }
    void endProperties() override { byte(vaNull); }
    void endObject() override { byte(vaNull); }

private:
    QByteArray m_out;

    void byte(std::uint8_t b) { m_out.append(char(b)); }
    template <class T> void little(T v)
    {
        char buf[sizeof(T)];
        qToLittleEndian(v, buf);
        m_out.append(buf, sizeof(T));
    }
    void shortStr(QByteArrayView s)
    {
        // Names longer than 255 bytes are cut to 255, the most a one-byte length can express.
        const qsizetype n = std::min<qsizetype>(s.size(), 255);
        byte(std::uint8_t(n));
        m_out.append(s.data(), n);
    }

    void writeInteger(std::int64_t v)
    {
        // The smallest fitting form is chosen: 100 becomes vaInt8 then 0x64, 200 becomes vaInt16
        // then C8 00, and 70000 needs vaInt32.
        if (v >= -128 && v <= 127) {
            byte(vaInt8);
            byte(std::uint8_t(std::int8_t(v)));
        } else if (v >= -32768 && v <= 32767) {
            byte(vaInt16);
            little<std::int16_t>(std::int16_t(v));
        } else if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            byte(vaInt32);
            little<std::int32_t>(std::int32_t(v));
        } else {
            byte(vaInt64);
            little<std::int64_t>(v);
        }
    }

    void writeExtended(long double v)
    {
        // The buffer is zeroed and sized for the whole long double, but only its first ten bytes,
        // the extended value, are written.
        unsigned char buf[sizeof(long double)] = {};
        std::memcpy(buf, &v, sizeof v);
        m_out.append(reinterpret_cast<const char*>(buf), 10);
    }

    void writeString(const QString& s)
    {
        // Pure ASCII text is written as bytes, which the reader's Windows-1254 decoding maps back
        // to the same characters. It takes the one-byte-length form under 256 bytes and the
        // 32-bit-length form otherwise.
        const bool ascii = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii) {
            const QByteArray bytes = s.toLatin1();
            if (bytes.size() < 256) {
                byte(vaString);
                shortStr(bytes);
            } else {
                byte(vaLString);
                little<std::uint32_t>(std::uint32_t(bytes.size()));
                m_out.append(bytes);
            }
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        // Other text goes out as UTF-8 only when that is shorter than UTF-16's two bytes per unit.
        // "aği" is 4 UTF-8 bytes against 6, so it is written as UTF-8; "ğ" alone is 2 against 2,
        // so it is written as UTF-16.
        if (utf8.size() < 2 * s.size()) {
            byte(vaUTF8String);
            little<std::uint32_t>(std::uint32_t(utf8.size()));
            m_out.append(utf8);
            return;
        }
        byte(vaWString);
        little<std::uint32_t>(std::uint32_t(s.size()));
        for (QChar c : s)
            little<std::uint16_t>(c.unicode());
    }

    void writeValue(const Value& v)
    {
        using K = Value::Kind;
        switch (v.kind) {
        case K::Integer: writeInteger(v.integer); break;
        case K::Extended:
            byte(vaExtended);
            writeExtended(v.real);
            break;
        case K::Single: {
            byte(vaSingle);
            float f = float(v.real);
            std::uint32_t u;
            std::memcpy(&u, &f, 4);
            little(u);
            break;
        }
        case K::Currency:
            byte(vaCurrency);
            // Currency is stored as a scaled 64-bit integer, rounded to the nearest 1/10000, so
            // 12.345 becomes 123450.
            little<std::int64_t>(std::llround(double(v.real) * 10000.0));
            break;
        case K::Date: {
            byte(vaDate);
            double d = double(v.real);
            std::uint64_t u;
            std::memcpy(&u, &d, 8);
            little(u);
            break;
        }
        case K::Double: {
            byte(vaDouble);
            double d = double(v.real);
            std::uint64_t u;
            std::memcpy(&u, &d, 8);
            little(u);
            break;
        }
        case K::Ident:
            byte(vaIdent);
            shortStr(v.ident);
            break;
        case K::False: byte(vaFalse); break;
        case K::True: byte(vaTrue); break;
        case K::Nil: byte(vaNil); break;
        // A set is its names as short strings, ended by an empty one (the single zero byte). An
        // empty name therefore cannot be stored as a member.
        case K::Set:
            byte(vaSet);
            for (const QByteArray& n : v.names)
                shortStr(n);
            byte(0);
            break;
        case K::String: writeString(v.text); break;
        case K::List:
            byte(vaList);
            for (const Value& item : v.items)
                writeValue(item);
            byte(vaNull);
            break;
        case K::Collection:
            // A Collection value written here ends at once, so on reading it comes back empty.
            byte(vaCollection);
            byte(vaNull);
            break; // items arrive through beginCollection
        case K::Binary:
            byte(vaBinary);
            little<std::uint32_t>(std::uint32_t(v.bytes.size()));
            m_out.append(v.bytes);
            break;
        }
    }
};

// ---- reading

class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView data) : m_p(data.data()), m_end(data.data() + data.size()) {}

    ObjectNode readRoot()
    {
        if (m_end - m_p < 4 || std::memcmp(m_p, "TPF0", 4) != 0)
            throw ReadError(msg::invalidStream());
        m_p += 4;
        ObjectNode root;
        readObject(root, 0);
        return root;
    }

private:
    const char* m_p;
    const char* m_end;

    [[noreturn]] static void fail() { throw ReadError(msg::streamReadError()); }
    // Checks that n bytes remain before any read. The 64-bit count lets lengths taken from 32-bit
    // fields, even doubled for wide strings, be compared without overflow.
    void need(std::uint64_t n) const
    {
        if (std::uint64_t(m_end - m_p) < n)
            fail();
    }
    std::uint8_t byte()
    {
        need(1);
        return static_cast<std::uint8_t>(*m_p++);
    }
    std::uint8_t peek() const
    {
        need(1);
        return static_cast<std::uint8_t>(*m_p);
    }
    template <class T> T little()
    {
        need(sizeof(T));
        const T v = qFromLittleEndian<T>(m_p);
        m_p += sizeof(T);
        return v;
    }
    QByteArray bytes(std::uint64_t n)
    {
        need(n);
        QByteArray b(m_p, qsizetype(n));
        m_p += n;
        return b;
    }
    QByteArray shortStr() { return bytes(byte()); }

    void readObject(ObjectNode& node, int depth)
    {
        // Every nesting of objects and values adds one to depth, so input nested beyond MaxNesting
        // throws instead of recursing further.
        if (depth > MaxNesting)
            throw ReadError(msg::nestedTooDeep());
        // A byte with all four top bits set is a flag byte rather than a name length. When
        // flagged, the child position follows as a tagged integer.
        if ((peek() & 0xF0) == 0xF0) {
            node.flags = byte() & 0x0F;
            if (node.flags & ObjectNode::ChildPos)
                node.childPos = readInteger(byte());
        }
        node.className = shortStr();
        node.name = shortStr();
        // Properties run until a zero byte, which is skipped once peek has shown it is there.
        // Children follow in the same way.
        while (peek() != vaNull) {
            PropertyNode p;
            p.path = shortStr();
            p.value = readValue(depth + 1);
            node.properties.push_back(std::move(p));
        }
        ++m_p;
        while (peek() != vaNull) {
            node.children.emplace_back();
            readObject(node.children.back(), depth + 1);
        }
        ++m_p;
    }

    std::int64_t readInteger(std::uint8_t tag)
    {
        switch (tag) {
        case vaInt8: return std::int8_t(byte());
        case vaInt16: return little<std::int16_t>();
        case vaInt32: return little<std::int32_t>();
        case vaInt64: return little<std::int64_t>();
        default: throw ReadError(msg::invalidPropertyValue());
        }
    }

    long double readExtended()
    {
        need(10);
        unsigned char buf[sizeof(long double)] = {};
        std::memcpy(buf, m_p, 10);
        m_p += 10;
        long double v;
        std::memcpy(&v, buf, sizeof v);
        return v;
    }

    Value readValue(int depth)
    {
        if (depth > MaxNesting)
            throw ReadError(msg::nestedTooDeep());
        const std::uint8_t tag = byte();
        Value v;
        switch (tag) {
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64: return Value::makeInteger(readInteger(tag));
        case vaExtended:
            v.kind = Value::Kind::Extended;
            v.real = readExtended();
            return v;
        case vaSingle: {
            const std::uint32_t u = little<std::uint32_t>();
            float f;
            std::memcpy(&f, &u, 4);
            v.kind = Value::Kind::Single;
            v.real = f;
            return v;
        }
        case vaCurrency:
            v.kind = Value::Kind::Currency;
            // Undoes the writer's scaling, so 123450 reads as 12.345.
            v.real = little<std::int64_t>() / 10000.0L;
            return v;
        case vaDate:
        case vaDouble: {
            const std::uint64_t u = little<std::uint64_t>();
            double d;
            std::memcpy(&d, &u, 8);
            // Date and Double share the eight-byte IEEE layout, and only the kind records which
            // tag it was.
            v.kind = tag == vaDate ? Value::Kind::Date : Value::Kind::Double;
            v.real = d;
            return v;
        }
        case vaString:
            // Short and long strings are decoded as Windows-1254, one character per byte, and they
            // remember which form they came in.
            v = Value::makeString(windows1254ToUnicode(shortStr()));
            v.stringForm = Value::StringForm::Short;
            return v;
        case vaLString:
            v = Value::makeString(windows1254ToUnicode(bytes(little<std::uint32_t>())));
            v.stringForm = Value::StringForm::Long;
            return v;
        case vaUTF8String:
            v = Value::makeString(QString::fromUtf8(bytes(little<std::uint32_t>())));
            v.stringForm = Value::StringForm::Utf8;
            return v;
        case vaWString: {
            // The count is of UTF-16 units, each stored as two little-endian bytes.
            const std::uint64_t count = little<std::uint32_t>();
            const QByteArray raw = bytes(count * 2);
            QString s(qsizetype(count), Qt::Uninitialized);
            for (qsizetype i = 0; i < qsizetype(count); ++i)
                s[i] = QChar(qFromLittleEndian<std::uint16_t>(raw.constData() + 2 * i));
            return Value::makeString(std::move(s));
        }
        case vaIdent: return Value::makeIdent(shortStr());
        case vaFalse: v.kind = Value::Kind::False; return v;
        case vaTrue: v.kind = Value::Kind::True; return v;
        case vaNil: v.kind = Value::Kind::Nil; return v;
        case vaBinary: return Value::makeBinary(bytes(little<std::uint32_t>()));
        case vaSet:
            v.kind = Value::Kind::Set;
            // Names are read until the first empty one, matching the writer's zero-byte end.
            for (QByteArray n = shortStr(); !n.isEmpty(); n = shortStr())
                v.names.push_back(n);
            return v;
        case vaList:
            v.kind = Value::Kind::List;
            while (peek() != vaNull)
                v.items.push_back(readValue(depth + 1));
            ++m_p;
            return v;
        case vaCollection:
            v.kind = Value::Kind::Collection;
            while (peek() != vaNull) {
                Value::Item item;
                const std::uint8_t t = byte();
                // An item opens either with vaList or with a tagged order integer followed by
                // vaList. Any other byte after the order is rejected.
                if (t != vaList) {
                    item.hasOrder = true;
                    item.order = readInteger(t);
                    if (byte() != vaList)
                        throw ReadError(msg::invalidPropertyValue());
                }
                while (peek() != vaNull) {
                    PropertyNode p;
                    p.path = shortStr();
                    p.value = readValue(depth + 1);
                    item.properties.push_back(std::move(p));
                }
                // The inner zero ends this item; the zero skipped after the outer loop ends the
                // whole collection.
                ++m_p;
                v.collection.push_back(std::move(item));
            }
            ++m_p;
            return v;
        default: throw ReadError(msg::invalidPropertyValue());
        }
    }
};

} // namespace

QByteArray writeBinaryStream(const ObjectNode& root)
{
    BinarySink sink;
    walkTree(root, sink);
    return sink.take();
}

// Lets a caller drive the sink directly, without first building an ObjectNode tree.
QByteArray writeBinaryStream(const std::function<void(ObjectSink&)>& write)
{
    BinarySink sink;
    write(sink);
    return sink.take();
}

ObjectNode readBinaryStream(QByteArrayView data)
{
    return BinaryReader(data).readRoot();
}

// Checks the signature only, so readBinaryStream may still throw on what follows.
bool looksLikeBinaryStream(QByteArrayView data)
{
    return data.startsWith("TPF0");
}

} // namespace kalvora::fileformat
