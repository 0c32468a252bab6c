/*
 * Reads and writes the autosave interval, in seconds, under one key of an INI settings file.
 */
#include "designer/recovery/AutosaveSettings.h"

#include <QSettings>

namespace kalvora::app {

namespace {
const QString IntervalKey = QStringLiteral("Kurtarma/Aralik");
constexpr int DefaultSeconds = 60;
} // namespace

std::chrono::milliseconds readAutosaveInterval(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    bool ok = false;
    const int seconds = settings.value(IntervalKey).toInt(&ok);
    // For example, a stored "abc", 0 or -5 gives 60 seconds and 30 gives 30 seconds. The return
    // type turns the result into milliseconds.
    return std::chrono::seconds(ok && seconds > 0 ? seconds : DefaultSeconds);
}

void writeAutosaveInterval(const QString& settingsFile, int seconds)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(IntervalKey, seconds);
}

} // namespace kalvora::app
