#pragma once

#include <QString>

namespace kalvora::data {

// A connection string and the password it carried ("Password" or "PWD", or "PWD" of the ODBC
// string in "Extended Properties").
struct SplitConnection {
    QString withoutPassword; // the string itself when it carried no password
    QString password;
    bool hadPassword = false;
    bool inExtendedProperties = false;
};

// Takes the password part out of a connection string; a string without one (or with an empty
// one) stays as it is, character for character.
SplitConnection splitPassword(const QString& conString);

// The passwords of the user's data sources, kept out of design files in a file only the user
// may read or write (mode 0600, in a folder of mode 0700). Each password is filed under its
// connection string without the password.
class CredentialStore {
public:
    explicit CredentialStore(QString filePath);

    // The user's store in the XDG configuration folder ($XDG_CONFIG_HOME/Kalvora).
    static QString userFile();

    // Files the password of the connection string, if it has one. False with a message when
    // the store cannot be written.
    bool remember(const QString& conString, QString* error = nullptr) const;
    // The connection string with its filed password joined back in; unchanged when it carries
    // a password itself or none is filed for it.
    QString join(const QString& conString) const;

    const QString& filePath() const { return m_path; }

private:
    QString m_path;
};

} // namespace kalvora::data
