#pragma once

#include "designer/recovery/RecoveryFile.h"

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <functional>

namespace kalvora {
class TBlockEditor;
}

namespace kalvora::app {

// Keeps the label in an editor in its recovery file while it has unsaved changes: every
// interval and after every EditsPerWrite edits. The design text is taken on the caller's thread
// (as an undo snapshot is) and written on a worker thread, so editing never waits for the disk.
// When the changes are gone (saved, or discarded by a new or loaded label) the file goes too;
// discard() removes it on a clean close. A crash leaves it.
class Autosave : public QObject {
    Q_OBJECT
public:
    static constexpr int EditsPerWrite = 20;

    // `originalPath` answers where the label belongs, empty for a label never saved.
    Autosave(TBlockEditor& editor, const QString& folder, std::chrono::milliseconds interval,
             std::function<QString()> originalPath, QObject* parent = nullptr);
    // Waits for a write under way; the file stays.
    ~Autosave() override;

    // Writes the label when it has changes its recovery file does not hold yet.
    void writeNow();
    // Removes the recovery file and forgets what was written.
    void discard();
    // Blocks until the writes handed to the worker are done.
    void waitForWrites();
    // The label's recovery file; empty while it has none.
    QString file() const;

signals:
    // A recovery file could not be written; the message names the file.
    void writeFailed(const QString& message);

private:
    void historyChanged();

    TBlockEditor& m_editor;
    std::function<QString()> m_originalPath;
    RecoveryFile m_file;
    QTimer m_timer;
    QThreadPool m_worker;
    QByteArray m_written;
    int m_edits = 0;
};

} // namespace kalvora::app
