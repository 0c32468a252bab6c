#pragma once

// Saving and loading whole designs: the object text (.bed files, undo snapshots) and the binary
// object stream.

#include <QByteArray>
#include <QString>

#include <functional>

namespace kalvora {
class BlockDocument;
}

namespace kalvora::fileformat {

QByteArray SaveToTextStream(const BlockDocument& document);
QByteArray SaveToBinaryStream(const BlockDocument& document);

// Each load resets the document's Root first and throws ReadError at the first error. A binary
// stream ("TPF0") is recognised by the text loaders too.
void LoadFromTextStream(BlockDocument& document, const QByteArray& data);
void LoadFromBinaryStream(BlockDocument& document, const QByteArray& data);
void LoadFromTextFile(BlockDocument& document, const QString& path);
void LoadFromBinaryFile(BlockDocument& document, const QString& path);

// Where a program keeps the data source's password that a saved design leaves out: called with
// the connection string without its password, and the password. False with a message (naming
// the connection, never the password) when the password could not be kept.
using PasswordKeeper = std::function<bool(const QString& connection, const QString& password, QString* error)>;

// Writes a temporary file beside the target and renames it over the target, so that a failed
// save leaves the previous design intact. The file never carries the data source's password:
// a connection string with one hands it to `keepPassword` first, and without a keeper the
// password is simply left out (saving then writes the design file and nothing else). Returns
// false and sets `error` on failure.
bool SaveToTextFile(const BlockDocument& document, const QString& path, QString* error = nullptr,
                    const PasswordKeeper& keepPassword = {});
bool SaveToBinaryFile(const BlockDocument& document, const QString& path, QString* error = nullptr,
                      const PasswordKeeper& keepPassword = {});

} // namespace kalvora::fileformat
