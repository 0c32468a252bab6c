#pragma once

#include <QString>

#include <chrono>

namespace kalvora::app {

// Kurtarma/Aralik of the settings file: seconds between two writes of an unsaved label's recovery
// file; 60 when missing or not a positive number.
std::chrono::milliseconds readAutosaveInterval(const QString& settingsFile);
void writeAutosaveInterval(const QString& settingsFile, int seconds);

} // namespace kalvora::app
