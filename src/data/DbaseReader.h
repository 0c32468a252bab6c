#pragma once

#include "data/ValueTable.h"

#include <QList>
#include <QString>

#include <optional>

namespace kalvora::data {

// Reads a dBase file (.dbf) through shapelib into a table named after the file without its
// extension, as dBase sources name their tables. Character fields come as texts (UTF-8 when
// they are valid UTF-8, else one character per byte), numeric fields as whole or real numbers,
// logical fields as Booleans, date fields as dates; deleted records are left out.
std::optional<ValueTable> readDbase(const QString& path, QString* error);

// Every .dbf file of a folder, or the one file a path names.
std::optional<QList<ValueTable>> readDbaseSource(const QString& path, QString* error);

} // namespace kalvora::data
