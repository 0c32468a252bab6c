#include "model/fileformat/DesignFile.h"

#include "model/document/BlockDocument.h"
#include "model/fileformat/BinaryStream.h"
#include "model/fileformat/ObjectReader.h"
#include "model/fileformat/ObjectWriter.h"
#include "model/fileformat/ReadError.h"
#include "model/fileformat/TextParser.h"
#include "model/fileformat/TextWriter.h"
#include "data/Credentials.h"

#include <QFile>
#include <QSaveFile>

namespace kalvora::fileformat {

namespace {

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(msg::cannotOpen(path, file.errorString()));
    return file.readAll();
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// The design file leaves the data source's password out; it is filed in the user's credential
// store instead, so that the design still opens its data source.
bool keepPassword(const BlockDocument& document, QString* error)
{
    return data::CredentialStore(data::CredentialStore::userFile()).remember(document.Paper().ConString, error);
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

bool SaveToTextFile(const BlockDocument& document, const QString& path, QString* error)
{
    return keepPassword(document, error) && writeAtomically(path, SaveToTextStream(document), error);
}

bool SaveToBinaryFile(const BlockDocument& document, const QString& path, QString* error)
{
    return keepPassword(document, error) && writeAtomically(path, SaveToBinaryStream(document), error);
}

} // namespace kalvora::fileformat
