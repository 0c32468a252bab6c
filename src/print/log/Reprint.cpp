/*
 * Plans reprints of logged runs and checks their design files. planReprint checks a 1-based,
 * inclusive label range against the run's label count and slices its label plan; parseLabelRange
 * reads the "FROM-TO" text such a range comes in; designChangeWarning compares a fresh
 * designFingerprint with the SHA-256 the log kept.
 */
#include "print/log/Reprint.h"

#include "print/log/PrintLogEntry.h"
#include "print/log/PrintLogMessages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace kalvora::print {

std::optional<Reprint> planReprint(const PrintLogEntry& entry, qint64 from, qint64 to, QString* error)
{
    const qint64 size = entry.labels.size();
    // Both zero means the whole run: a run of 50 labels becomes 1-50. A run with no labels becomes
    // 1-0, which fails the check below.
    if (from == 0 && to == 0) {
        from = 1;
        to = size;
    }
    if (from < 1 || to < from || to > size) {
        if (error)
            *error = QString::fromUtf16(BadRangeMessage).arg(from).arg(to).arg(size);
        return std::nullopt;
    }
    return Reprint{entry.id, from, to, entry.labels.slice(from, to)};
}

std::optional<std::pair<qint64, qint64>> parseLabelRange(const QString& text)
{
    // At most twelve digits on each side keep toLongLong within qint64; there is no sign, and 0-0
    // reaches planReprint, which takes it as the whole run.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,12})-(\\d{1,12})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

QString designFingerprint(const QString& path)
{
    QFile file(path);
    // An empty path or a file that cannot be opened gives an empty fingerprint, which
    // designChangeWarning treats as missing.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QString designChangeWarning(const PrintLogEntry& entry)
{
    const QString now = designFingerprint(entry.designPath);
    // Equal texts mean no warning, including when both the stored and the current fingerprint are
    // empty.
    if (now == entry.designSha256)
        return {};
    if (now.isEmpty())
        return QString::fromUtf16(DesignMissingMessage).arg(entry.designPath);
    return QString::fromUtf16(DesignChangedMessage).arg(entry.designPath, entry.designSha256, now);
}

} // namespace kalvora::print
