#pragma once

// One document's recovery file: the design text a crashed designer leaves behind, with a note of
// where the design belongs, guarded by a lock file while the process that writes it lives.

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

namespace kalvora::app {

// The files of one recovery entry.
struct RecoveryPaths {
    QString design; // "<name>.bed": the design text, loadable as any design
    QString origin; // "<name>.yol": the design's own path in UTF-8, empty for a label never saved
    QString lock;   // "<name>.bed.lock"

    static RecoveryPaths forDesign(const QString& designPath);
};

// The folder for recovery files in the user's state folder ($XDG_STATE_HOME, else
// ~/.local/state).
QString standardRecoveryFolder();

// Writes the origin, then the design text, each to a temporary file renamed over its target;
// false with a message naming the file on failure. Runs on any thread.
bool writeRecovery(const RecoveryPaths& paths, const QByteArray& design, const QString& origin, QString* error);
// Deletes the design and origin files; the lock is its owner's to release.
void removeRecovery(const RecoveryPaths& paths);
// Takes the lock of a recovery entry: null while a live process holds it. A lock left by a
// process that no longer runs is taken over, however old it is.
std::unique_ptr<QLockFile> lockRecovery(const RecoveryPaths& paths);

// The recovery file of one document of this process: named by the process id and a unique part,
// locked from its first write until it is removed. Destroying it keeps the files and releases the
// lock, so the next start offers them.
class RecoveryFile {
public:
    explicit RecoveryFile(QString folder);
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Picks the name, creates the folder and takes the lock, once; false with a message when that
    // fails.
    bool claim(QString* error);
    bool claimed() const { return m_lock != nullptr; }
    const RecoveryPaths& paths() const { return m_paths; }
    // Deletes the files and releases the lock; the next claim picks a new name.
    void remove();

private:
    QString m_folder;
    RecoveryPaths m_paths;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kalvora::app
