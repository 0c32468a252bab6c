/*
 * Scans a folder for recovery design files and tries to lock each one. For each lock it gets, it
 * reads the design text and the origin note, then trial-loads the text into a scratch document to
 * record any reader error. Each entry keeps its lock until deleteRecovered releases it or the
 * entry is destroyed.
 */
#include "designer/recovery/RecoveredDesigns.h"

#include "designer/mainwindow/ShellTexts.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kalvora::app {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unopenable file yields empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The reader's message, empty when the text loads as a design.
QString checkDesign(const QByteArray& text)
{
    BlockDocument scratch;
    try {
        fileformat::LoadFromTextStream(scratch, text);
    } catch (const fileformat::ReadError& e) {
        return e.message();
    }
    return {};
}

RecoveredDesign readRecovered(const QFileInfo& file, std::unique_ptr<QLockFile> lock)
{
    RecoveredDesign found;
    found.paths = RecoveryPaths::forDesign(file.absoluteFilePath());
    found.originalPath = QString::fromUtf8(readAll(found.paths.origin)).trimmed();
    found.written = file.lastModified();
    found.text = readAll(found.paths.design);
    found.error = checkDesign(found.text);
    found.lock = std::move(lock);
    return found;
}

} // namespace

QString RecoveredDesign::name() const
{
    return originalPath.isEmpty() ? texts::UntitledFileName : QFileInfo(originalPath).fileName();
}

std::vector<RecoveredDesign> findRecoveredDesigns(const QString& folder)
{
    std::vector<RecoveredDesign> found;
    // QDir::Time sorts newest first, and the reverse below turns the list oldest first.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.bed")}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        // A null lock means a live process still owns this entry, so it is skipped.
        if (auto lock = lockRecovery(RecoveryPaths::forDesign(file.absoluteFilePath())))
            found.push_back(readRecovered(file, std::move(lock)));
    }
    std::reverse(found.begin(), found.end());
    return found;
}

void deleteRecovered(RecoveredDesign& design)
{
    // The files are deleted before the lock is released, so no other process can take the entry
    // while its files still exist.
    removeRecovery(design.paths);
    design.lock.reset();
}

} // namespace kalvora::app
