#pragma once

#include "designer/newlabel/NewLabelWizard.h"
#include "model/fileformat/DesignFile.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace kalvora {
class BlockDocument;
}

namespace kalvora::app {

struct RecoveredDesign;

// Where the main window finds and keeps its files.
struct ShellEnvironment {
    QString executableFolder; // the program's folder: data files lie here or in ../share/kalvora
    QString recentListFile;   // the recent list, in the documents folder
    QString settingsFile;     // ayarlar.ini
    QString designFolder;     // where the open dialog starts
    QString saveFolder;       // where the save dialog starts
    QString recoveryFolder;   // where unsaved labels are kept against a crash; empty: not kept
    // The shop's preset ayarlar.ini among the data files, read under the user's; may be missing.
    QString systemSettingsFile;
    // Files the data source's password when the user saves a design; empty: the password is
    // only left out of the file.
    fileformat::PasswordKeeper keepPassword;

    // The folders of the running program and of the user; passwords go to the user's store.
    static ShellEnvironment standard();
};

// The answer of the description dialog: its result (1 "Tamam", 2 "Vazgeç") and the memo's text.
struct DescriptionAnswer {
    int result = 2;
    QString text;
};

// The modal questions the document commands ask. The standard ones show the real dialogs; tests
// answer them without a user.
struct ShellPrompts {
    // Yes/No/Cancel with the question icon and caption "Soru".
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& text)> askYesNoCancel;
    // The design to open; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& folder)> chooseDesignToOpen;
    // The path to save to, starting from `suggested`; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseSavePath;
    std::function<DescriptionAnswer(QWidget* parent, const QString& text)> editDescription;
    // A load or save error, shown as the error handler shows it.
    std::function<void(QWidget* parent, const QString& message)> showError;
    // The recovery files found at start: the index of the one to restore, -1 for none; the ones
    // the user deleted are gone from the list.
    std::function<int(QWidget* parent, std::vector<RecoveredDesign>& designs)> chooseRecovered;
    // The new label wizard; nullopt when it was cancelled.
    std::function<std::optional<NewLabelChoice>(QWidget* parent, const NewLabelWizardSetup& setup)> newLabelWizard;

    static ShellPrompts standard();
};

// The print dialog and the preview of a design; while one is empty its commands stay disabled.
// `designFolder` is the folder of the design's file, against which a relative data source is
// read; empty for a design never saved (the working folder then).
struct PrintCommands {
    // `designPath`: the design's file, empty for a new label.
    using Command = std::function<void(BlockDocument& document, QWidget* parent, const QString& designPath)>;
    Command printDialog;
    Command preview;

    // The print dialog and the preview window of the designer.
    static PrintCommands standard();
};

} // namespace kalvora::app
