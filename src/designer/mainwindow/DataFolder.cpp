/*
 * Lists the two folders searched for read-only data and returns the first match for a file name as
 * an absolute path, or an empty text when neither folder has it.
 */
#include "designer/mainwindow/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kalvora::app {

QStringList dataFolders(const QString& executableFolder)
{
    const QDir dir(executableFolder);
    // cleanPath resolves the "..": an executable folder of /opt/kalvora/bin gives
    // /opt/kalvora/share/kalvora.
    return {dir.absolutePath(), QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/kalvora")))};
}

QString findDataFile(const QString& executableFolder, const QString& name)
{
    for (const QString& folder : dataFolders(executableFolder)) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.exists())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace kalvora::app
