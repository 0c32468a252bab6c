#include "data/Credentials.h"

#include "data/ConnectionString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace kalvora::data {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool isPasswordKey(const QString& key)
{
    return key.trimmed().compare(u"Password", Qt::CaseInsensitive) == 0
           || key.trimmed().compare(u"PWD", Qt::CaseInsensitive) == 0;
}

// The key a password is filed under: the string without its password, written back in one
// spelling so that spacing and quoting do not matter.
QString keyOf(const QString& conString)
{
    return ConnectionString::parse(splitPassword(conString).withoutPassword).toString();
}

// The string with the password put where it was taken from.
QString withPassword(const QString& conString, const QString& password, bool extended)
{
    ConnectionString cs = ConnectionString::parse(conString);
    if (!extended) {
        cs.set(QStringLiteral("Password"), password);
        return cs.toString();
    }
    ConnectionString inner = ConnectionString::parse(cs.value(u"Extended Properties"));
    inner.set(QStringLiteral("PWD"), password);
    cs.set(QStringLiteral("Extended Properties"), inner.toString());
    return cs.toString();
}

QJsonArray readEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("connections")).toArray();
}

bool writeEntries(const QString& path, const QJsonArray& entries, QString* error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("%1: klasör oluşturulamadı").arg(info.absolutePath());
        return false;
    }
    QFile::setPermissions(info.absolutePath(), OwnerOnly | QFileDevice::ExeOwner);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(QJsonDocument(QJsonObject{{QLatin1String("connections"), entries}}).toJson());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

SplitConnection splitPassword(const QString& conString)
{
    const ConnectionString cs = ConnectionString::parse(conString);
    SplitConnection split{conString, {}, false, false};
    ConnectionString rest;
    for (const auto& [key, value] : cs.parts()) {
        if (isPasswordKey(key) && !value.isEmpty()) {
            split.password = value;
            split.hadPassword = true;
            continue;
        }
        if (key.trimmed().compare(u"Extended Properties", Qt::CaseInsensitive) == 0 && value.contains(u'=')) {
            const SplitConnection inner = splitPassword(value);
            if (inner.hadPassword) {
                split.password = inner.password;
                split.hadPassword = split.inExtendedProperties = true;
                rest.set(key, inner.withoutPassword);
                continue;
            }
        }
        rest.set(key, value);
    }
    if (split.hadPassword)
        split.withoutPassword = rest.toString();
    return split;
}

CredentialStore::CredentialStore(QString filePath) : m_path(std::move(filePath)) {}

QString CredentialStore::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Kalvora/baglanti-parolalari.json");
}

bool CredentialStore::remember(const QString& conString, QString* error) const
{
    const SplitConnection split = splitPassword(conString);
    if (!split.hadPassword)
        return true;
    const QString key = keyOf(conString);
    QJsonArray entries = readEntries(m_path);
    for (qsizetype i = entries.size() - 1; i >= 0; --i)
        if (entries[i].toObject().value(QLatin1String("connection")).toString() == key)
            entries.removeAt(i);
    entries.append(QJsonObject{{QLatin1String("connection"), key},
                               {QLatin1String("password"), split.password},
                               {QLatin1String("extended"), split.inExtendedProperties}});
    return writeEntries(m_path, entries, error);
}

QString CredentialStore::join(const QString& conString) const
{
    if (splitPassword(conString).hadPassword)
        return conString;
    const QString key = keyOf(conString);
    for (const QJsonValue& entry : readEntries(m_path)) {
        const QJsonObject o = entry.toObject();
        if (o.value(QLatin1String("connection")).toString() != key)
            continue;
        return withPassword(conString, o.value(QLatin1String("password")).toString(),
                            o.value(QLatin1String("extended")).toBool());
    }
    return conString;
}

} // namespace kalvora::data
