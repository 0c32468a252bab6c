#pragma once

#include <QString>
#include <QStringList>

namespace kalvora::app {

// The folders that hold the program's read-only data, in search order: the executable's own
// folder, then ../share/kalvora beside it.
QStringList dataFolders(const QString& executableFolder);

// The first existing `name` in those folders, or an empty text.
QString findDataFile(const QString& executableFolder, const QString& name);

} // namespace kalvora::app
