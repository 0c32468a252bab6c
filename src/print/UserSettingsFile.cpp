/*
 * Builds the settings file path from Qt's writable generic configuration location, without
 * creating the folder or the file.
 */
#include "print/UserSettingsFile.h"

#include <QDir>
#include <QStandardPaths>

namespace kalvora::print {

QString userSettingsFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Kalvora/ayarlar.ini"));
}

} // namespace kalvora::print
