/*
 * Keeps connection passwords as JSON: an object whose "connections" array holds one object with
 * "connection" and "password" per entry. entries() reads the whole file on each call, and write()
 * replaces the whole file, so nothing is held in memory between calls. Writing goes through
 * QSaveFile, so a reader sees either the old file or the complete new one.
 */
#include "data/PasswordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace kalvora::data {

namespace {

// Mode 0600 for the file; the folder also gets ExeOwner so the owner can enter it, which makes
// 0700.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Stores the message when a pointer is given and returns false, so a boolean chain can end with
// it.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QByteArray toJson(const QList<FiledPassword>& entries)
{
    QJsonArray array;
    for (const FiledPassword& e : entries)
        array.append(QJsonObject{{QLatin1String("connection"), e.connection}, {QLatin1String("password"), e.password}});
    return QJsonDocument(QJsonObject{{QLatin1String("connections"), array}}).toJson();
}

} // namespace

PasswordFile::PasswordFile(QString path) : m_path(std::move(path)) {}

QList<FiledPassword> PasswordFile::entries() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<FiledPassword> entries;
    // Content that does not parse yields an empty document, so the loop finds no entries; a
    // missing key becomes an empty string.
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
    for (const QJsonValue& value : json.object().value(QLatin1String("connections")).toArray()) {
        const QJsonObject o = value.toObject();
        entries.append(
            {o.value(QLatin1String("connection")).toString(), o.value(QLatin1String("password")).toString()});
    }
    return entries;
}

bool PasswordFile::write(const QList<FiledPassword>& entries, QString* error) const
{
    // With nothing to keep, a missing file counts as success; otherwise the file is removed, or
    // the message is set.
    if (entries.isEmpty())
        return !QFile::exists(m_path) || QFile::remove(m_path) || fail(error, m_path + QStringLiteral(": silinemedi"));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("%1: klasör oluşturulamadı").arg(folder));
    // Applied to the folder even when it already existed, so wider rights on it are narrowed; the
    // result is not checked.
    QFile::setPermissions(folder, OwnerOnly | QFileDevice::ExeOwner);
    QSaveFile file(m_path);
    // The rights go on the freshly opened file before any password is written into it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly))
        return fail(error, file.errorString());
    file.write(toJson(entries));
    return file.commit() || fail(error, file.errorString());
}

} // namespace kalvora::data
