#pragma once

#include <QString>

namespace kalvora::data {

// The desktop's secret store (the Secret Service of GNOME Keyring or KWallet, through
// QtKeychain). Passwords are filed under the service "Kalvora" with a key the caller chooses.
// Each call runs to completion in a local event loop, so a QCoreApplication must exist.
enum class KeyringOutcome {
    Done,
    NotFound,   // read: the keyring works but holds nothing under the key
    Refused,    // the keyring runs but denied access (locked, or the user said no)
    Unavailable // no secret service answers (a headless station without a D-Bus session)
};

struct KeyringAnswer {
    KeyringOutcome outcome = KeyringOutcome::Unavailable;
    QString password; // read and Done only
    QString error;    // the keyring's own message, never the password
};

KeyringAnswer readFromKeyring(const QString& key);
KeyringAnswer writeToKeyring(const QString& key, const QString& password);

} // namespace kalvora::data
