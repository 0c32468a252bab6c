#pragma once

// A throw-away PostgreSQL server on a Unix socket for the data tests, started and stopped by
// tests/frontend/postgres-server.sh; the superuser "kalvora" logs in without a password.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kalvora::test {

class PostgresServer {
public:
    PostgresServer()
    {
        QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) | QFile::ExeOther);
        m_port = QString::number(40000 + QCoreApplication::applicationPid() % 20000 + 7);
        m_started = run({QStringLiteral("start"), socketFolder(), m_port});
    }
    ~PostgresServer()
    {
        if (m_started)
            run({QStringLiteral("stop"), socketFolder()});
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool started() const { return m_started; }
    // The connection string of the server's "postgres" database.
    QString connectionString() const
    {
        return QStringLiteral("Provider=PostgreSQL;Data Source=%1:%2;Database=postgres;User ID=kalvora")
            .arg(socketFolder(), m_port);
    }
    // The folder of the server's Unix socket (its host name for a client), its port and the
    // folder of its cluster (pg_hba.conf).
    QString socketFolder() const { return m_folder.filePath(QStringLiteral("pg")); }
    int port() const { return m_port.toInt(); }
    QString dataFolder() const { return socketFolder() + QStringLiteral("/data"); }

private:
    static bool run(const QStringList& arguments)
    {
        return QProcess::execute(QStringLiteral("bash"),
                                 QStringList{QStringLiteral(KALVORA_SOURCE_DIR "/tests/frontend/postgres-server.sh")}
                                     + arguments)
               == 0;
    }

    QTemporaryDir m_folder;
    QString m_port;
    bool m_started = false;
};

} // namespace kalvora::test
