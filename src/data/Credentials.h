#pragma once

#include <QString>

namespace kalvora::data {

// The passwords of the user's data sources, kept out of design files: in the desktop's secret
// store (Keyring.h) where one runs, else in a file only the user may read (PasswordFile.h).
// Each password is filed under its connection string without the password. Whenever the
// keyring answers, entries still in the file move into it.
class CredentialStore {
public:
    // `fallbackFile`: the file used where no secret service runs.
    explicit CredentialStore(QString fallbackFile);

    // The user's fallback file in the XDG configuration folder ($XDG_CONFIG_HOME/Kalvora).
    static QString userFile();

    // Files the password of the connection (given without its password). False with a message
    // that names the connection, never the password, when it cannot be kept.
    bool keep(const QString& connection, const QString& password, QString* error = nullptr) const;
    // The connection string with its filed password joined back in, keyring first, then the
    // file; unchanged when it carries a password itself or none is filed for it.
    QString join(const QString& conString) const;

    const QString& filePath() const { return m_path; }

private:
    // Moves the file's entries into the keyring, each one written there before it leaves the
    // file; an entry under `newer` is dropped, the keyring already holding a newer password.
    void moveFileIntoKeyring(const QString& newer = {}) const;

    QString m_path;
};

} // namespace kalvora::data
