#pragma once

// A test run as on a print station without a desktop: no D-Bus session and none to be found or
// started, so the credential store falls back to its file. The keyring calls it makes first
// need an application object. The variables are put back afterwards.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>
#include <utility>

namespace kalvora::testing {

class NoSecretService {
public:
    NoSecretService()
    {
        static int argc = 1;
        static char program[] = "kalvora_tests";
        static char* argv[] = {program, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv); // lives as long as the test process
        for (auto& [name, old] : m_saved) {
            old = qgetenv(name);
            qunsetenv(name);
        }
        // GLib and libdbus look for a session bus at $XDG_RUNTIME_DIR/bus.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    ~NoSecretService()
    {
        for (const auto& [name, old] : m_saved)
            old.isNull() ? qunsetenv(name) : qputenv(name, old);
    }
    NoSecretService(const NoSecretService&) = delete;
    NoSecretService& operator=(const NoSecretService&) = delete;

private:
    QTemporaryDir m_runtime;
    std::array<std::pair<const char*, QByteArray>, 4> m_saved{
        {{"DBUS_SESSION_BUS_ADDRESS", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"XDG_RUNTIME_DIR", {}}}};
};

} // namespace kalvora::testing
