// The main window's side of crash recovery: the autosave of its label, the offer of recovery
// files at start, and restoring one.

#include "designer/mainwindow/MainWindow.h"

#include "designer/mainwindow/ShellTexts.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/mainwindow/WindowTitle.h"
#include "designer/recovery/Autosave.h"
#include "designer/recovery/AutosaveSettings.h"
#include "designer/recovery/RecoveredDesigns.h"
#include "designer/recovery/RecoveryTexts.h"
#include "model/fileformat/ReadError.h"
#include "surface/BlockEditor.h"

#include <QStatusBar>

namespace kalvora::app {

void TForm1::startAutosave()
{
    if (m_env.recoveryFolder.isEmpty())
        return;
    m_autosave = std::make_unique<Autosave>(*m_view, m_env.recoveryFolder, readAutosaveInterval(m_env.settingsFile),
                                            [this] { return m_currentFileName; });
    connect(m_autosave.get(), &Autosave::writeFailed, this,
            [this](const QString& message) { statusBar()->showMessage(texts::RecoveryWriteFailed.arg(message)); });
}

void TForm1::discardRecovery()
{
    if (m_autosave)
        m_autosave->discard();
}

// After the first activation: recovery first; the start screen only when nothing was restored.
void TForm1::showStartupDialogs()
{
    if (!offerRecovery() && readStartScreenVisible(m_env.settingsFile, m_env.systemSettingsFile))
        ShowStartScreen();
}

bool TForm1::offerRecovery()
{
    if (m_env.recoveryFolder.isEmpty() || !m_prompts.chooseRecovered)
        return false;
    std::vector<RecoveredDesign> found = findRecoveredDesigns(m_env.recoveryFolder);
    if (found.empty())
        return false;
    const int chosen = m_prompts.chooseRecovered(this, found);
    return chosen >= 0 && chosen < int(found.size()) && restoreRecovered(found[std::size_t(chosen)]);
}

bool TForm1::restoreRecovered(RecoveredDesign& design)
{
    if (!askToSaveChanges(texts::SaveChangesBeforeReplacing))
        return false;
    try {
        m_view->LoadFromStream(design.text);
    } catch (const fileformat::ReadError& e) {
        m_prompts.showError(this, e.message());
        return false;
    }
    ClearUndoHistory();
    m_currentFileName = design.originalPath;
    // One snapshot makes the label modified: closing asks, saving writes it where it belongs.
    m_view->SaveUndo();
    setWindowTitle(m_currentFileName.isEmpty() ? texts::ProductTitle : designWindowTitle(m_currentFileName));
    refreshPrinterPanel();
    m_view->ResetView();
    // The label's own recovery file is on disk before the one it came from goes.
    if (m_autosave) {
        m_autosave->writeNow();
        m_autosave->waitForWrites();
    }
    deleteRecovered(design);
    return true;
}

} // namespace kalvora::app
