/*
 * Builds a PrintLogLocation from an INI settings file: the trimmed server string under
 * BaskiGecmisi/Sunucu, where a missing key gives an empty server and so the local file, plus the
 * fixed SQLite path under the user's generic data folder.
 */
#include "print/log/PrintLogLocation.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kalvora::print {

PrintLogLocation PrintLogLocation::fromSettings(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {settings.value(QStringLiteral("BaskiGecmisi/Sunucu")).toString().trimmed(),
            QDir(data).filePath(QStringLiteral("Kalvora/baski-gecmisi.sqlite"))};
}

} // namespace kalvora::print
