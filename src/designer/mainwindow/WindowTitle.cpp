/*
 * Builds the main window's title from the prefix text and the path's bare file name.
 */
#include "designer/mainwindow/WindowTitle.h"

#include "designer/mainwindow/ShellTexts.h"

#include <QFileInfo>

namespace kalvora::app {

QString designWindowTitle(const QString& path)
{
    return texts::DesignTitlePrefix + QFileInfo(path).fileName() + QLatin1Char(']');
}

} // namespace kalvora::app
