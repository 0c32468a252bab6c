#pragma once

#include <QString>

namespace kalvora::app {

// BaslangicEkrani/Visible of the settings file, else of the shop's preset file: true when missing
// or unreadable.
bool readStartScreenVisible(const QString& settingsFile, const QString& systemFile = {});
void writeStartScreenVisible(const QString& settingsFile, bool visible);

} // namespace kalvora::app
