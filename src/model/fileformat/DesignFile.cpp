/*
 * Saves and loads whole designs by joining the document writer and reader to the object text and
 * binary stream encoders. Every load resets the Root before it reads anything. The text loader
 * checks for the binary signature and reads a binary stream when it finds one. Saving first hands
 * any data source password to the keeper and then writes the bytes through a temporary file. If
 * the keeper fails, the save stops before the file is touched.
 */
#include "model/fileformat/DesignFile.h"

#include "model/document/BlockDocument.h"
#include "model/fileformat/BinaryStream.h"
#include "model/fileformat/ObjectReader.h"
#include "model/fileformat/ObjectWriter.h"
#include "model/fileformat/ReadError.h"
#include "model/fileformat/TextParser.h"
#include "model/fileformat/TextWriter.h"
#include "script/ConnectionPassword.h"

#include <QFile>
#include <QSaveFile>

namespace kalvora::fileformat {

namespace {

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened throws ReadError naming the path and the system's reason, so
    // callers catch it the same way as a format error.
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(msg::cannotOpen(path, file.errorString()));
    return file.readAll();
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Failing at any of the three steps leaves the target untouched, because QSaveFile discards
    // its temporary file unless commit succeeds. A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// The design file leaves the data source's password out; the program's keeper files it, so that
// the design still opens its data source.
bool handOverPassword(const BlockDocument& document, const PasswordKeeper& keepPassword, QString* error)
{
    // With no keeper nothing is handed over, and the save goes on.
    if (!keepPassword)
        return true;
    const script::SplitConnection split = script::splitPassword(document.Paper().ConString);
    // A connection string without a password needs no keeper. Otherwise the save continues only if
    // the keeper files the password, and the keeper's message is left in error.
    return !split.hadPassword || keepPassword(split.withoutPassword, split.password, error);
}

} // namespace

QByteArray SaveToTextStream(const BlockDocument& document)
{
    TextSink sink;
    writeDocument(document, sink);
    return sink.take();
}

QByteArray SaveToBinaryStream(const BlockDocument& document)
{
    return writeBinaryStream([&document](ObjectSink& sink) { writeDocument(document, sink); });
}

void LoadFromTextStream(BlockDocument& document, const QByteArray& data)
{
    document.ResetRoot();
    // The text loader also takes a binary stream, recognised by its signature, so either format
    // opens through this one call.
    if (looksLikeBinaryStream(data))
        readDocument(document, readBinaryStream(data));
    else
        readDocumentText(document, data);
}

void LoadFromBinaryStream(BlockDocument& document, const QByteArray& data)
{
    document.ResetRoot();
    readDocument(document, readBinaryStream(data));
}

void LoadFromTextFile(BlockDocument& document, const QString& path)
{
    LoadFromTextStream(document, readWholeFile(path));
}

void LoadFromBinaryFile(BlockDocument& document, const QString& path)
{
    LoadFromBinaryStream(document, readWholeFile(path));
}

bool SaveToTextFile(const BlockDocument& document, const QString& path, QString* error,
                    const PasswordKeeper& keepPassword)
{
    // The keeper runs before the file is written, so when it fails to keep the password the
    // previous file stays as it was.
    return handOverPassword(document, keepPassword, error) && writeAtomically(path, SaveToTextStream(document), error);
}

bool SaveToBinaryFile(const BlockDocument& document, const QString& path, QString* error,
                      const PasswordKeeper& keepPassword)
{
    return handOverPassword(document, keepPassword, error)
           && writeAtomically(path, SaveToBinaryStream(document), error);
}

} // namespace kalvora::fileformat
