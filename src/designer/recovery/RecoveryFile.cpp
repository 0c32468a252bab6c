/*
 * Names, writes, locks and removes recovery entries. An entry is three sibling files derived from
 * one design path. Writes go through QSaveFile, so a reader sees either the old file or the new
 * one whole. RecoveryFile claims an entry lazily: the first claim creates the folder, limits it to
 * the owner, picks a name from the process id and a UUID, and locks it. remove() deletes the files
 * and drops the lock, so the next claim picks a fresh name.
 */
#include "designer/recovery/RecoveryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

namespace kalvora::app {

namespace {

const QString DesignSuffix = QStringLiteral(".bed");

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

} // namespace

RecoveryPaths RecoveryPaths::forDesign(const QString& designPath)
{
    QString base = designPath;
    // For example, "/r/tesmar-12-x.bed" gives origin "/r/tesmar-12-x.yol" and lock
    // "/r/tesmar-12-x.bed.lock". A path without the suffix keeps its whole name before ".yol".
    if (base.endsWith(DesignSuffix))
        base.chop(DesignSuffix.size());
    return {designPath, base + QStringLiteral(".yol"), designPath + QStringLiteral(".lock")};
}

QString standardRecoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("Kalvora/kurtarma"));
}

bool writeRecovery(const RecoveryPaths& paths, const QByteArray& design, const QString& origin, QString* error)
{
    // The origin is written first. If it fails, the design is not written at all, so a call never
    // writes a design without first writing its origin note.
    return writeFileAtomically(paths.origin, origin.toUtf8(), error)
           && writeFileAtomically(paths.design, design, error);
}

void removeRecovery(const RecoveryPaths& paths)
{
    QFile::remove(paths.design);
    QFile::remove(paths.origin);
}

std::unique_ptr<QLockFile> lockRecovery(const RecoveryPaths& paths)
{
    auto lock = std::make_unique<QLockFile>(paths.lock);
    // A live owner keeps its lock for as long as it runs; only a dead owner's lock is stale.
    lock->setStaleLockTime(0);
    // tryLock(0) returns at once instead of waiting, and on success ownership of the lock passes
    // to the caller.
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

RecoveryFile::RecoveryFile(QString folder) : m_folder(std::move(folder)) {}

RecoveryFile::~RecoveryFile() = default;

bool RecoveryFile::claim(QString* error)
{
    if (claimed())
        return true;
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("%1: the folder cannot be created").arg(m_folder);
        return false;
    }
    // Recovered designs hold the same contents as the user's designs: only the user may read them.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The process id and a UUID keep the name unique across processes and across repeated claims
    // in one process.
    const QString name = QStringLiteral("tesmar-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QUuid::createUuid().toString(QUuid::Id128));
    m_paths = RecoveryPaths::forDesign(QDir(m_folder).filePath(name + DesignSuffix));
    m_lock = lockRecovery(m_paths);
    // Without the lock the entry stays unclaimed, and the next call tries again with a new name.
    if (!m_lock)
        *error = QStringLiteral("%1: the lock cannot be taken").arg(m_paths.lock);
    return claimed();
}

void RecoveryFile::remove()
{
    if (!claimed())
        return;
    removeRecovery(m_paths);
    m_lock.reset();
}

} // namespace kalvora::app
