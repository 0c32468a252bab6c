#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kalvora::data {

// The members of a zip archive held in memory, found through its central directory. Members
// are stored or deflated; anything else (encryption, other methods, spanning) is refused.
class ZipArchive {
public:
    // False when the bytes hold no readable central directory.
    bool open(QByteArray bytes);

    QList<QString> names() const;
    // The member's bytes, or nothing when it is missing, damaged or larger than `limit`.
    std::optional<QByteArray> read(const QString& name, qint64 limit = DefaultLimit) const;

    static constexpr qint64 DefaultLimit = qint64(128) << 20;

private:
    struct Member {
        QString name;
        quint16 method = 0;
        quint16 flags = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localHeader = 0;
    };

    bool readDirectory(qsizetype offset, quint16 count);
    std::optional<QByteArray> dataOf(const Member& member, qint64 limit) const;

    QByteArray m_bytes;
    QList<Member> m_members;
};

// Inflates raw deflate data (no zlib header), stopping with nothing once more than `limit`
// bytes would come out or the data is damaged.
std::optional<QByteArray> inflateRaw(QByteArrayView compressed, qint64 limit);

} // namespace kalvora::data
