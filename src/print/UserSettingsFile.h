#pragma once

#include <QString>

namespace kalvora::print {

// The user's settings file: ayarlar.ini in the Kalvora folder of the XDG configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), looked up anew on every call.
QString userSettingsFile();

} // namespace kalvora::print
