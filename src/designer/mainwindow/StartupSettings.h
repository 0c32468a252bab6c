#pragma once

#include <QString>

namespace kalvora::app {

// BaslangicEkrani/Visible of the settings file: true when missing or unreadable.
bool readStartScreenVisible(const QString& settingsFile);
void writeStartScreenVisible(const QString& settingsFile, bool visible);

} // namespace kalvora::app
