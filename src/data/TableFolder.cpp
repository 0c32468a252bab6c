/*
 * Reads one table per file with the given reader, over either a folder's matching files or a
 * single named file.
 */
#include "data/TableFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kalvora::data {

std::optional<QList<ValueTable>> readTableFolder(const QString& path, const QString& pattern, TableFileReader read,
                                                 QString* error)
{
    QStringList files{path};
    // A path that is not a folder, even a missing one, stays as the single file, and the reader
    // reports any problem with it.
    if (QFileInfo(path).isDir()) {
        const QDir dir(path);
        files.clear();
        // An empty folder gives an empty list, not an error.
        for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
            files.append(dir.filePath(name));
    }
    QList<ValueTable> tables;
    for (const QString& file : files) {
        auto table = read(file, error);
        // The reader has set the message, and tables read so far are dropped.
        if (!table)
            return std::nullopt;
        tables.append(std::move(*table));
    }
    return tables;
}

} // namespace kalvora::data
