#pragma once

// A QApplication for the test process, a scratch folder per test and a main window whose
// questions are answered by the test.

#include "TestSupport.h"
#include "designer/mainwindow/ShellEnvironment.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace kalvora::app::testing {

void ensureApplication();

QString sourceFile(const char* relative);

// The whole content of a file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Sends a close request as the window system would; true when the window agreed to close.
bool requestClose(QWidget& window);

// The answers a test gives, and what was asked.
struct ScriptedPrompts {
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString openPath;
    QString savePath;
    std::optional<DescriptionAnswer> description; // unset: closed with "Vazgeç", memo untouched
    QStringList questions;
    QStringList descriptionsShown;
    QStringList errors;

    ShellPrompts prompts();
};

// A scratch folder with the recent list and settings files of one test; the start screen is off.
struct ScratchShell {
    ScratchShell();
    QTemporaryDir dir;
    ShellEnvironment environment;
    // Copies a source file into the scratch folder under `name` and returns its path.
    QString copy(const char* relative, const QString& name) const;
};

} // namespace kalvora::app::testing
