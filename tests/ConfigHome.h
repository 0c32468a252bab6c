#pragma once

// A temporary XDG configuration folder for the length of a test; programs the test starts
// inherit it.

#include <QByteArray>
#include <QTemporaryDir>

namespace kalvora::test {

class ConfigHome {
public:
    ConfigHome() : m_old(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }
    ~ConfigHome() { m_old.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", m_old); }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

} // namespace kalvora::test
