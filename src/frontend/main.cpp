/*
 * Starts the Qt application and sets the organisation and application names before asking
 * QStandardPaths for the per-user data folder, which is derived from those names. It then builds
 * the main window's settings from the program and user folders, shows the window maximised and
 * runs the event loop.
 */
#include "frontend/Database.h"
#include "frontend/DesignerLauncher.h"
#include "frontend/Tana.h"

#include <QApplication>
#include <QStandardPaths>

using namespace kalvora::frontend;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kalvora"));
    QApplication::setApplicationName(QStringLiteral("Pravento"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    TanaSettings settings{DataSourceName, Database::defaultEmbeddedFile(), DesignsFolder(programFolder, userData),
                          DesignerLauncher::besideProgram(programFolder)};
    Tana window(std::move(settings), Prompts::messageBoxes());
    window.showMaximized();
    return app.exec();
}
