#pragma once

#include <QList>
#include <QString>

namespace kalvora::data {

// A password filed under its connection string without the password.
struct FiledPassword {
    QString connection;
    QString password;
};

// Passwords of data sources in a file only the user may read or write (mode 0600, in a folder
// of mode 0700): where they are kept when no secret service runs.
class PasswordFile {
public:
    explicit PasswordFile(QString path);

    // Empty when the file is missing or unreadable.
    QList<FiledPassword> entries() const;
    // Replaces the file's entries; no entries remove the file. False with a message when the
    // file cannot be written.
    bool write(const QList<FiledPassword>& entries, QString* error) const;

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace kalvora::data
