#pragma once

#include <QString>

namespace kalvora::app {

// The main window's title after a design was opened or saved under `path`:
// "Kalvora -[" + the file name without its folder + "]".
QString designWindowTitle(const QString& path);

} // namespace kalvora::app
