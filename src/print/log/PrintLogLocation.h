#pragma once

#include <QString>

namespace kalvora::print {

// Where the print log is kept: a shared PostgreSQL server when the settings name one
// ([BaskiGecmisi] Sunucu, a connection string "Provider=PostgreSQL;Data Source=host:port;
// Database=...;User ID=..." whose password stays in the user's credential store), else an
// SQLite file in the user's data folder ($XDG_DATA_HOME/Kalvora/baski-gecmisi.sqlite).
struct PrintLogLocation {
    QString server;     // the connection string without its password; empty for the local file
    QString sqliteFile; // used when `server` is empty

    static PrintLogLocation fromSettings(const QString& settingsFile);
};

} // namespace kalvora::print
