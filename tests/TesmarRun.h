#pragma once

// Runs the built designer as a user would from a shell without a display.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kalvora::test {

struct TesmarOutcome {
    int exitCode = -1;
    QString errors; // what it wrote on stderr
    QString output; // what it wrote on stdout
};

// Tesmar with the arguments, started in `folder` (the test's own when empty), with no display
// and no platform chosen for it; waits up to two minutes.
inline TesmarOutcome runTesmar(const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KALVORA_BINARY_DIR "/bin/Tesmar"), arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

} // namespace kalvora::test
