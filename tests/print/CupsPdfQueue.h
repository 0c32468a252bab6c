#pragma once

// The CUPS queue "PDF" (cups-pdf) that scripts/cups-pdf-queue.sh sets up: where it writes its
// files and when it has finished.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QThread>

#include <functional>

namespace kalvora::test {

// The folder into which the queue writes, from "Out" in cups-pdf.conf; empty without cups-pdf.
inline QString cupsPdfFolder()
{
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (!conf.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : conf.readAll().split('\n'))
        if (line.startsWith("Out "))
            return QString::fromLocal8Bit(line.mid(4).trimmed());
    return {};
}

inline bool cupsPdfQueueEmpty()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), QStringLiteral("PDF")});
    lpstat.waitForFinished();
    return lpstat.readAllStandardOutput().trimmed().isEmpty();
}

// Waits up to a minute until the queue is empty and `output` has been written.
inline void waitForCupsPdf(const QString& output)
{
    for (int i = 0; i < 240 && !(cupsPdfQueueEmpty() && QFileInfo(output).size() > 0); ++i)
        QThread::msleep(250);
}

// Runs `print`, waits for the file the queue writes under the job's `title` and copies it to
// `copy`. cups-pdf names its files by job title alone and the suites run in parallel, so the
// tests take turns at the queue (a lock file in the temporary folder) from before the job until
// the copy is made. False when nothing came out.
inline bool printThroughCupsPdf(const QString& title, const std::function<void()>& print, const QString& copy)
{
    QLockFile turn(QDir::temp().filePath(QStringLiteral("kalvora-cups-pdf.lock")));
    turn.setStaleLockTime(5 * 60 * 1000);
    if (!turn.lock())
        return false;
    const QString output = QDir(cupsPdfFolder()).filePath(title + QStringLiteral(".pdf"));
    QFile::remove(output);
    print();
    waitForCupsPdf(output);
    QFile::remove(copy);
    return QFile::copy(output, copy);
}

} // namespace kalvora::test
