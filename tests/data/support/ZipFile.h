/*
 * Builds an in-memory zip archive from a list of members for tests that need zipped input.
 * zipArchive goes through the members in order. For each one it optionally compresses the data
 * with rawDeflate and takes a CRC over the uncompressed bytes. It then appends a local header, the
 * name and the body to the output, and collects a matching central-directory record in a second
 * buffer. After the last member it appends that buffer and an end record holding the entry count,
 * the directory size and the directory offset. putLe writes every multi-byte field little-endian.
 */
#pragma once

// A small zip writer for the tests: members stored or deflated, with a central directory, as
// spreadsheet programs write them.

#include <QByteArray>
#include <QString>

#include <zlib.h>

#include <vector>

namespace kalvora::test {

// One entry: name is written as UTF-8, data is the uncompressed content, and deflate chooses
// method 8 with a rawDeflate body over method 0 with the bytes stored as they are.
struct ZipMember {
    QString name;
    QByteArray data;
    bool deflate = true;
};

// Compresses in one deflate call with Z_FINISH into a buffer sized by deflateBound, then trims it
// to total_out. The negative window bits give raw deflate with no zlib header or trailer, which is
// the form a zip member body takes.
inline QByteArray rawDeflate(const QByteArray& data)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// Appends the low `bytes` bytes of value, least significant first: 0x1234 with bytes 2 gives 0x34
// then 0x12. Higher bytes are dropped.
inline void putLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

inline QByteArray zipArchive(const std::vector<ZipMember>& members)
{
    QByteArray out, directory;
    for (const ZipMember& m : members) {
        const QByteArray name = m.name.toUtf8();
        const QByteArray body = m.deflate ? rawDeflate(m.data) : m.data;
        // The CRC is over the uncompressed data, not the body, so a reader can check what it
        // inflates.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(m.data.constData()), uInt(m.data.size())));
        // Taken before this member's local header is appended, because the central record must
        // point at where that header starts.
        const quint32 offset = quint32(out.size());
        // Writes the fields both headers share, so the local and central copies cannot disagree:
        // method, zero time and date, CRC, body size, original size and name length.
        auto common = [&](QByteArray& b) {
            putLe(b, 20, 2);
            putLe(b, 0, 2);
            putLe(b, m.deflate ? 8 : 0, 2);
            putLe(b, 0, 4);
            putLe(b, crc, 4);
            putLe(b, quint32(body.size()), 4);
            putLe(b, quint32(m.data.size()), 4);
            putLe(b, quint32(name.size()), 2);
            putLe(b, 0, 2);
        };
        putLe(out, 0x04034b50, 4);
        common(out);
        out += name + body;
        putLe(directory, 0x02014b50, 4);
        putLe(directory, 20, 2);
        common(directory);
        putLe(directory, 0, 2);
        putLe(directory, 0, 2);
        putLe(directory, 0, 2);
        putLe(directory, 0, 4);
        putLe(directory, offset, 4);
        directory += name;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    putLe(out, 0x06054b50, 4);
    putLe(out, 0, 4);
    putLe(out, quint32(members.size()), 2);
    putLe(out, quint32(members.size()), 2);
    putLe(out, quint32(directory.size()), 4);
    putLe(out, directoryOffset, 4);
    putLe(out, 0, 2);
    return out;
}

} // namespace kalvora::test
