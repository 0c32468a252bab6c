#pragma once

// Saving and loading whole designs: the object text (.bed files, undo snapshots) and the binary
// object stream.

#include <QByteArray>
#include <QString>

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

// Writes a temporary file beside the target and renames it over the target, so that a failed
// save leaves the previous design intact. The data source's password is filed in the user's
// credential store rather than in the file. Returns false and sets `error` on failure.
bool SaveToTextFile(const BlockDocument& document, const QString& path, QString* error = nullptr);
bool SaveToBinaryFile(const BlockDocument& document, const QString& path, QString* error = nullptr);

} // namespace kalvora::fileformat
