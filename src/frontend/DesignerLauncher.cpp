/*
 * Finds where label designs live and starts the designer program. The design folder is looked for
 * beside the program, then under ../share/kalvora/ next to it, and otherwise the folder in the
 * user's data location is returned without checking that it exists.
 */
#include "frontend/DesignerLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kalvora::frontend {

namespace {

const QString FolderName = QStringLiteral("Etiketler");

} // namespace

QString DesignsFolder(const QString& programFolder, const QString& userDataFolder)
{
    const QDir program(programFolder);
    const QStringList candidates{program.filePath(FolderName),
                                 program.filePath(QStringLiteral("../share/kalvora/") + FolderName)};
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return QDir(userDataFolder).filePath(FolderName);
}

QStringList DesignFiles(const QString& folder)
{
    // Only files, sorted by name, whose names match *.bed*.
    return QDir(folder).entryList({QStringLiteral("*.bed*")}, QDir::Files, QDir::Name);
}

DesignerLauncher DesignerLauncher::besideProgram(const QString& programFolder)
{
    DesignerLauncher launcher;
    launcher.program = QDir(programFolder).filePath(QStringLiteral("Tesmar"));
    // start runs the program detached and returns whether it started.
    launcher.start = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    return launcher;
}

} // namespace kalvora::frontend
