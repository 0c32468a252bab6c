#include "designer/mainwindow/StartupSettings.h"

#include <QSettings>

namespace kalvora::app {

namespace {
const QString VisibleKey = QStringLiteral("BaslangicEkrani/Visible");
}

bool readStartScreenVisible(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString value = settings.value(VisibleKey, QStringLiteral("1")).toString().trimmed();
    return value != QLatin1String("0") && value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

void writeStartScreenVisible(const QString& settingsFile, bool visible)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(VisibleKey, visible ? 1 : 0);
}

} // namespace kalvora::app
