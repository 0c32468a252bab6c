// The main window's document commands: open, new label, save, save as, description, start screen.

#include "designer/mainwindow/MainWindow.h"

#include "data/LabelCatalogue.h"
#include "designer/mainwindow/DataFolder.h"
#include "designer/mainwindow/DefaultLabel.h"
#include "designer/mainwindow/RecentFilesMenu.h"
#include "designer/mainwindow/ShellTexts.h"
#include "designer/mainwindow/StartScreen.h"
#include "designer/mainwindow/WindowTitle.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"
#include "print/PrinterBinding.h"
#include "surface/BlockEditor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace kalvora::app {

// Returns whether the caller may go on and replace the current design. With no unsaved changes it
// returns true without asking; Yes returns true only if the save succeeds, so cancelling a save-as
// keeps the design, and Cancel or closing the box returns false.
bool TForm1::askToSaveChanges(const QString& question)
{
    if (!HasUnsavedChanges())
        return true;
    switch (m_prompts.askYesNoCancel(this, question)) {
    case QMessageBox::Yes: return saveDesign();
    case QMessageBox::No: return true;
    default: return false;
    }
}

// After a successful load, the undo history, file name, title, printer panel and view reset follow
// in that order; on a read error none of them run and false is returned.
bool TForm1::loadDesign(const QString& path)
{
    try {
        m_view->LoadFromFile(path);
    } catch (const fileformat::ReadError& e) {
        // The view has already let the previous document go and holds none now.
        m_prompts.showError(this, e.message());
        return false;
    }
    ClearUndoHistory();
    m_currentFileName = path;
    setTitleFor(path);
    refreshPrinterPanel();
    m_view->ResetView();
    return true;
}

bool TForm1::openFromCommandLine(const QString& path)
{
    return loadDesign(path);
}

// A path that is not an existing file is ignored without a message. The start screen skips the
// save question, a recent-menu open keeps the current zoom, and every other variant resets it.
void TForm1::OpenDesign(const QString& path, OpenVariant variant)
{
    if (!QFileInfo(path).isFile())
        return;
    if (variant != OpenVariant::StartScreen && !askToSaveChanges(texts::SaveChangesBeforeReplacing))
        return;
    openChosenDesign(path, variant != OpenVariant::RecentMenu);
}

// The save question comes before the file chooser, so cancelling it never shows the chooser, and
// an empty choice keeps the current design.
void TForm1::openWithDialog()
{
    if (!askToSaveChanges(texts::SaveChangesBeforeReplacing))
        return;
    const QString path = m_prompts.chooseDesignToOpen(this, m_env.designFolder);
    if (!path.isEmpty())
        openChosenDesign(path, true);
}

void TForm1::openChosenDesign(const QString& path, bool resetZoom)
{
    if (!loadDesign(path))
        return;
    // Zoom is set to 1 and then to 2, so it always ends at 2 whatever it was before.
    if (resetZoom) {
        applyZoom(1.0f);
        applyZoom(2.0f);
    }
    PaperOptions& paper = document()->Paper();
    // A design that has a description opens with that description shown in its dialog straight
    // away.
    if (!paper.Aciklama.isEmpty())
        paper.Aciklama = m_prompts.editDescription(this, paper.Aciklama).text;
    m_recent->add(path);
}

void TForm1::newLabel()
{
    if (HasUnsavedChanges())
        QApplication::beep();
    if (!askToSaveChanges(texts::SaveChangesBeforeReplacing))
        return;
    // Nothing is cleared until the wizard returns a choice, so cancelling it leaves the current
    // design and its file name untouched.
    const std::optional<NewLabelChoice> choice = m_prompts.newLabelWizard(this, newLabelWizardSetup());
    if (!choice)
        return;
    m_currentFileName.clear();
    ClearUndoHistory();
    // The default label and millimetres come first; a chosen existing design then replaces that
    // document, and the wizard's choice is applied last to whichever document the view holds.
    m_view->SetDocument(makeDefaultLabel());
    m_view->SetUnitType(UnitType::Millimeter);
    if (!choice->existingDesign.isEmpty())
        startFromDesign(choice->existingDesign);
    if (BlockDocument* doc = document())
        applyNewLabelChoice(*doc, *choice);
    refreshPrinterPanel();
    m_view->ResetView();
}

NewLabelWizardSetup TForm1::newLabelWizardSetup() const
{
    NewLabelWizardSetup setup;
    setup.cataloguePath = data::findLabelCatalogue(dataFolders(m_env.executableFolder));
    setup.designFolder = m_env.designFolder;
    setup.printers = print::printerNames();
    setup.defaultPrinter = print::defaultPrinterName();
    setup.chooseDesign = m_prompts.chooseDesignToOpen;
    return setup;
}

// The existing design a new label starts from. The new label stays unnamed, so that saving it
// asks for a name instead of overwriting the design it came from.
void TForm1::startFromDesign(const QString& path)
{
    // On a read error the default label is put back, so the new label always has a document.
    try {
        m_view->LoadFromFile(path);
    } catch (const fileformat::ReadError& e) {
        m_prompts.showError(this, e.message());
        m_view->SetDocument(makeDefaultLabel());
    }
    ClearUndoHistory();
}

bool TForm1::writeDesign(const QString& path)
{
    QString error;
    if (!fileformat::SaveToTextFile(*document(), path, &error, m_env.keepPassword)) {
        m_prompts.showError(this, error);
        return false;
    }
    return true;
}

bool TForm1::saveDesign()
{
    if (!document())
        return false;
    if (m_currentFileName.isEmpty())
        return saveDesignAs();
    if (!writeDesign(m_currentFileName))
        return false;
    ClearUndoHistory();
    return true;
}

bool TForm1::saveDesignAs()
{
    if (!document())
        return false;
    // An unnamed design suggests the untitled name in the save folder; a named one suggests its
    // current path.
    const QString suggested =
        m_currentFileName.isEmpty() ? QDir(m_env.saveFolder).filePath(texts::UntitledFileName) : m_currentFileName;
    const QString path = m_prompts.chooseSavePath(this, suggested);
    // An empty path means the chooser was cancelled; the file name and title change only after a
    // successful write.
    if (path.isEmpty() || !writeDesign(path))
        return false;
    m_currentFileName = path;
    setTitleFor(path);
    ClearUndoHistory();
    return true;
}

void TForm1::editDescription()
{
    BlockDocument* doc = document();
    if (!doc)
        return;
    const DescriptionAnswer answer = m_prompts.editDescription(this, doc->Paper().Aciklama);
    // Only result 1, the OK button, stores the text; cancelling or closing leaves the description
    // as it was.
    if (answer.result == 1)
        doc->Paper().Aciklama = answer.text;
}

void TForm1::ShowStartScreen()
{
    // The list is read once and passed to the screen, so the chosen index refers to the same
    // entries the screen showed.
    const QStringList recent = m_recent->list().entries();
    Tacilisform screen(recent, m_env.settingsFile, this);
    connect(&screen, &Tacilisform::tutorialRequested, this, &TForm1::showTutorial);
    const int result = screen.exec();
    switch (result) {
    case StartNewDesign: newLabel(); break;
    case StartOpen: openWithDialog(); break;
    case StartHelp: showHelp(); break;
    case StartRecent0:
    case StartRecent1:
    case StartRecent2:
        // Guards lists shorter than three: with two recent entries, StartRecent2 gives i = 2,
        // which is not below 2, so nothing opens.
        if (const int i = result - StartRecent0; i < recent.size())
            OpenDesign(recent[i], OpenVariant::StartScreen);
        break;
    default: break;
    }
}

} // namespace kalvora::app
