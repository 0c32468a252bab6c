/*
 * Reads the start screen setting through the designer settings, with the preset file behind the
 * user's, and writes it only to the user's file.
 */
#include "designer/mainwindow/StartupSettings.h"

#include "designer/settings/DesignerSettings.h"

#include <QSettings>

namespace kalvora::app {

namespace {
const QString VisibleKey = QStringLiteral("BaslangicEkrani/Visible");
}

bool readStartScreenVisible(const QString& settingsFile, const QString& systemFile)
{
    return readDesignerSettings(settingsFile, systemFile).startScreen;
}

void writeStartScreenVisible(const QString& settingsFile, bool visible)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    // The value is stored as the integer 1 or 0, not as a boolean.
    settings.setValue(VisibleKey, visible ? 1 : 0);
}

} // namespace kalvora::app
