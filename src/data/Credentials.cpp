/*
 * Files connection passwords in the desktop keyring, or in a fallback password file when no
 * keyring service answers. Both stores use the same key: the connection string with its password
 * removed, parsed and written back out. `keep` writes to the keyring first and uses the file only
 * when the keyring is unavailable. `join` reads the keyring and falls back to the file whenever
 * the keyring has no answer. Each time the keyring answers, the entries left in the file are
 * copied into it and removed from the file.
 */
#include "data/Credentials.h"

#include "data/Keyring.h"
#include "data/PasswordFile.h"
#include "data/SourceKind.h"
#include "script/ConnectionPassword.h"

#include <QStandardPaths>

#include <optional>

namespace kalvora::data {

namespace {

using script::ConnectionString;

// The key a password is filed under: the string without its password, written back in one
// spelling so that spacing and quoting do not matter.
QString keyOf(const QString& conString)
{
    // Both `keep` and `join` build their key here, so a password filed under one spelling of a
    // connection is found again under another spelling.
    return ConnectionString::parse(script::splitPassword(conString).withoutPassword).toString();
}

// The string with the password put where its source takes it: as "PWD" of the ODBC string in
// "Extended Properties" for an ODBC source that has one, else as "Password".
QString withPassword(const QString& conString, const QString& password)
{
    ConnectionString cs = ConnectionString::parse(conString);
    const QString extended = cs.value(u"Extended Properties");
    // A non-ODBC source, or an ODBC source whose extended properties hold no key=value pair, takes
    // a top-level Password. Otherwise the password goes into PWD of the inner ODBC string, and
    // that string is written back as the new extended properties.
    if (sourceKindOf(cs) != SourceKind::Odbc || !extended.contains(u'=')) {
        cs.set(QStringLiteral("Password"), password);
        return cs.toString();
    }
    ConnectionString inner = ConnectionString::parse(extended);
    inner.set(QStringLiteral("PWD"), password);
    cs.set(QStringLiteral("Extended Properties"), inner.toString());
    return cs.toString();
}

// Looks for an entry whose key equals the normalized key exactly, comparing case. Returns nullopt
// when no entry matches.
std::optional<QString> findInFile(const PasswordFile& file, const QString& key)
{
    for (const FiledPassword& entry : file.entries())
        if (entry.connection == key)
            return entry.password;
    return std::nullopt;
}

// Any earlier entries under the key are removed before the new one is appended, so the file holds
// one password per key. The whole file is rewritten.
bool keepInFile(const PasswordFile& file, const QString& key, const QString& password, QString* error)
{
    QList<FiledPassword> entries = file.entries();
    entries.removeIf([&key](const FiledPassword& e) { return e.connection == key; });
    entries.append({key, password});
    return file.write(entries, error);
}

} // namespace

CredentialStore::CredentialStore(QString fallbackFile) : m_path(std::move(fallbackFile)) {}

QString CredentialStore::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Kalvora/baglanti-parolalari.json");
}

bool CredentialStore::keep(const QString& connection, const QString& password, QString* error) const
{
    const QString key = keyOf(connection);
    const KeyringAnswer answer = writeToKeyring(key, password);
    // Done moves the file's other entries into the keyring, but drops any entry under this key so
    // that an older password does not overwrite the new one. Unavailable falls back to the file.
    // Any other outcome is a failure, and the message shows only the key, never the password.
    switch (answer.outcome) {
    case KeyringOutcome::Done: moveFileIntoKeyring(key); return true;
    case KeyringOutcome::Unavailable: return keepInFile(PasswordFile(m_path), key, password, error);
    default:
        if (error)
            *error = QStringLiteral("%1: parola anahtarlığa kaydedilemedi (%2)").arg(key, answer.error);
        return false;
    }
}

QString CredentialStore::join(const QString& conString) const
{
    // A string that already carries a password is returned as it is, without asking either store.
    if (script::splitPassword(conString).hadPassword)
        return conString;
    const QString key = keyOf(conString);
    const KeyringAnswer answer = readFromKeyring(key);
    const std::optional<QString> password =
        answer.outcome == KeyringOutcome::Done ? answer.password : findInFile(PasswordFile(m_path), key);
    // Migration runs only when the keyring answered. When the keyring is refused or unavailable,
    // the entries stay in the file.
    if (answer.outcome == KeyringOutcome::Done || answer.outcome == KeyringOutcome::NotFound)
        moveFileIntoKeyring();
    return password ? withPassword(conString, *password) : conString;
}

void CredentialStore::moveFileIntoKeyring(const QString& newer) const
{
    const PasswordFile file(m_path);
    const QList<FiledPassword> entries = file.entries();
    if (entries.isEmpty())
        return;
    QList<FiledPassword> left;
    // Each entry that cannot be written to the keyring stays in `left`. An entry under `newer` is
    // neither written nor kept.
    for (const FiledPassword& entry : entries)
        if (entry.connection != newer
            && writeToKeyring(entry.connection, entry.password).outcome != KeyringOutcome::Done)
            left.append(entry);
    // The file is rewritten only when at least one entry left it. A failed write is ignored, so
    // those entries are simply tried again later.
    if (left.size() != entries.size())
        file.write(left, nullptr);
}

} // namespace kalvora::data
