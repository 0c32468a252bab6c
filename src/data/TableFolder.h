#pragma once

#include "data/ValueTable.h"

#include <QList>
#include <QString>

#include <optional>

namespace kalvora::data {

using TableFileReader = std::optional<ValueTable> (*)(const QString& path, QString* error);

// Reads every file of a folder whose name matches `pattern` (any case; in name order) with
// `read`, or the one file a path names. The first file that fails fails the whole source.
std::optional<QList<ValueTable>> readTableFolder(const QString& path, const QString& pattern, TableFileReader read,
                                                 QString* error);

} // namespace kalvora::data
