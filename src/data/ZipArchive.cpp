/*
 * Reads members from a zip archive held in a QByteArray. open finds the end-of-central-directory
 * record, and readDirectory turns each central entry into a Member with its offsets and sizes.
 * read finds a member by name for dataOf. dataOf checks the local header, then copies stored bytes
 * or inflates deflated ones with zlib. Offsets taken from the archive are checked with fits before
 * bytes there are read.
 */
#include "data/ZipArchive.h"

#include <zlib.h>

#include <algorithm>

namespace kalvora::data {

namespace {

constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 LocalSignature = 0x04034b50;
// Fixed lengths of the end, central and local records in the zip format, before their
// variable-length fields.
constexpr qsizetype EndSize = 22;
constexpr qsizetype CentralSize = 46;
constexpr qsizetype LocalSize = 30;

quint16 le16(const QByteArray& b, qsizetype at)
{
    // No bounds check here. Callers ensure the bytes exist.
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

quint32 le32(const QByteArray& b, qsizetype at)
{
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

bool fits(const QByteArray& b, qint64 at, qint64 length)
{
    // qint64 arithmetic keeps at + length from overflowing when both come from 32-bit fields.
    return at >= 0 && length >= 0 && at + length <= b.size();
}

// The end-of-central-directory record: searched backwards over a trailing comment.
qsizetype findEnd(const QByteArray& b)
{
    // The archive comment can be up to 0xFFFF bytes, which bounds how far back the record can sit.
    // Scanning backwards returns the last match.
    const qsizetype lowest = std::max<qsizetype>(0, b.size() - EndSize - 0xFFFF);
    for (qsizetype at = b.size() - EndSize; at >= lowest; --at)
        if (le32(b, at) == EndSignature)
            return at;
    return -1;
}

} // namespace

bool ZipArchive::open(QByteArray bytes)
{
    m_bytes = std::move(bytes);
    m_members.clear();
    // Fewer than 22 bytes cannot hold the end record.
    const qsizetype end = m_bytes.size() >= EndSize ? findEnd(m_bytes) : -1;
    if (end < 0)
        return false;
    // Offset 16 holds the directory start. Offset 10 holds the total entry count.
    return readDirectory(qsizetype(le32(m_bytes, end + 16)), le16(m_bytes, end + 10));
}

bool ZipArchive::readDirectory(qsizetype at, quint16 count)
{
    for (quint16 i = 0; i < count; ++i) {
        if (!fits(m_bytes, at, CentralSize) || le32(m_bytes, at) != CentralSignature)
            return false;
        const quint16 nameLength = le16(m_bytes, at + 28);
        // The next entry follows the name, extra field and comment, whose lengths sit at offsets
        // 28, 30 and 32.
        const qint64 next = qint64(at) + CentralSize + nameLength + le16(m_bytes, at + 30) + le16(m_bytes, at + 32);
        if (!fits(m_bytes, at + CentralSize, nameLength))
            return false;
        Member m;
        m.flags = le16(m_bytes, at + 8);
        m.method = le16(m_bytes, at + 10);
        m.compressedSize = le32(m_bytes, at + 20);
        m.size = le32(m_bytes, at + 24);
        m.localHeader = le32(m_bytes, at + 42);
        // Names are always decoded as UTF-8.
        m.name = QString::fromUtf8(m_bytes.constData() + at + CentralSize, nameLength);
        m_members.append(std::move(m));
        at = qsizetype(next);
    }
    return true;
}

QList<QString> ZipArchive::names() const
{
    QList<QString> out;
    for (const Member& m : m_members)
        out.append(m.name);
    return out;
}

std::optional<QByteArray> ZipArchive::read(const QString& name, qint64 limit) const
{
    // Matching ignores case, and the first matching member wins.
    for (const Member& m : m_members)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return dataOf(m, limit);
    return std::nullopt;
}

std::optional<QByteArray> ZipArchive::dataOf(const Member& m, qint64 limit) const
{
    // Flag bit 0 marks encryption. A declared size over the limit is refused before any
    // decompression.
    if ((m.flags & 1) || m.size > limit)
        return std::nullopt;
    const qint64 local = m.localHeader;
    if (!fits(m_bytes, local, LocalSize) || le32(m_bytes, qsizetype(local)) != LocalSignature)
        return std::nullopt;
    // The local header has its own name and extra lengths at 26 and 28, which may differ from the
    // central ones. The data start is computed from these.
    const qint64 start =
        local + LocalSize + le16(m_bytes, qsizetype(local + 26)) + le16(m_bytes, qsizetype(local + 28));
    if (!fits(m_bytes, start, m.compressedSize))
        return std::nullopt;
    const QByteArrayView data(m_bytes.constData() + start, qsizetype(m.compressedSize));
    // Stored members are copied as compressedSize bytes.
    if (m.method == 0)
        return QByteArray(data.data(), data.size());
    if (m.method == 8)
        return inflateRaw(data, std::min<qint64>(limit, m.size));
    return std::nullopt;
}

std::optional<QByteArray> inflateRaw(QByteArrayView compressed, qint64 limit)
{
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = uInt(compressed.size());
    QByteArray out;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - z.avail_out);
        // Z_BUF_ERROR with no output means the input ran out before the stream ended. It becomes
        // Z_DATA_ERROR so the loop stops.
        if (out.size() + produced > limit || (status == Z_BUF_ERROR && produced == 0)) {
            status = Z_DATA_ERROR;
            break;
        }
        out.append(chunk, produced);
    }
    inflateEnd(&z);
    // Only a stream that reached its end counts as success.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace kalvora::data
