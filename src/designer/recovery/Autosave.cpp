/*
 * Watches an editor's history and keeps the design text in a recovery file. A timer calls writeNow
 * every interval, and every EditsPerWrite history changes queue one extra write. The text is
 * serialised on the caller's thread and handed to a single-thread pool, which writes it through
 * writeRecovery; a failure is reported back on this object's thread. Once the editor has no
 * unsaved changes, the timer stops and the file is removed.
 */
#include "designer/recovery/Autosave.h"

#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

namespace kalvora::app {

Autosave::Autosave(TBlockEditor& editor, const QString& folder, std::chrono::milliseconds interval,
                   std::function<QString()> originalPath, QObject* parent)
    : QObject(parent), m_editor(editor), m_originalPath(std::move(originalPath)), m_file(folder)
{
    // One worker writes the files in the order they were taken.
    m_worker.setMaxThreadCount(1);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &Autosave::writeNow);
    connect(&editor, &TBlockEditor::historyChanged, this, &Autosave::historyChanged);
}

Autosave::~Autosave()
{
    waitForWrites();
}

void Autosave::historyChanged()
{
    // No unsaved changes are left, because the label was saved or replaced. Stopping here and
    // deleting the file means a clean state leaves nothing to recover.
    if (!m_editor.HasUnsavedChanges()) {
        discard();
        return;
    }
    if (!m_timer.isActive())
        m_timer.start();
    // The snapshot comes before the change it guards: write once the change is made.
    if (++m_edits >= EditsPerWrite) {
        m_edits = 0;
        QTimer::singleShot(0, this, &Autosave::writeNow);
    }
}

void Autosave::writeNow()
{
    if (!m_editor.HasUnsavedChanges())
        return;
    QByteArray text = fileformat::SaveToTextStream(*m_editor.document());
    // The text equals the last write handed to the worker, for example when the timer fires right
    // after an edit-count write, so nothing new is queued.
    if (text == m_written)
        return;
    QString error;
    if (!m_file.claim(&error)) {
        emit writeFailed(error);
        return;
    }
    // This is recorded before the write finishes so that a second call with the same text is not
    // queued again. The failure handler clears it, so the next call retries.
    m_written = text;
    // Paths, text and origin are captured by value, so the worker reads no members. The origin is
    // asked for now, on this thread.
    m_worker.start([this, paths = m_file.paths(), text = std::move(text), origin = m_originalPath()] {
        QString failure;
        if (!writeRecovery(paths, text, origin, &failure)) {
            // The failure is posted back to this object's thread, which owns m_written and emits
            // the signal.
            QMetaObject::invokeMethod(this, [this, failure] {
                m_written.clear();
                emit writeFailed(failure);
            });
        }
    });
}

void Autosave::discard()
{
    m_timer.stop();
    m_edits = 0;
    m_written.clear();
    // Waiting first means a write still queued cannot recreate the files after they are removed.
    waitForWrites();
    m_file.remove();
}

void Autosave::waitForWrites()
{
    m_worker.waitForDone();
}

QString Autosave::file() const
{
    return m_file.claimed() ? m_file.paths().design : QString();
}

} // namespace kalvora::app
