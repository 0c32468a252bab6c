#pragma once

#include "data/ValueTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kalvora::data {

// Reads a Paradox table (.db) through pxlib into a table named after the file without its
// extension. Alpha and memo fields come as texts, decoded from the file's DOS code page (857,
// 1254, ...; one character per byte when the code page is unknown), short, long and
// auto-increment fields as whole numbers, number and currency fields as real numbers, logical
// fields as Booleans, dates, times and timestamps as such; BCD fields, binary and graphic blobs
// stay null. Memo texts longer than the record holds come from the .mb file beside the table.
// A header that does not fit the file (record size, field count, record count) is an error.
std::optional<ValueTable> readParadox(const QString& path, QString* error);

// The same from the bytes of a .db file, without a memo file.
std::optional<ValueTable> readParadoxBytes(const QByteArray& bytes, const QString& name, QString* error);

// Every .db file of a folder, or the one file a path names.
std::optional<QList<ValueTable>> readParadoxSource(const QString& path, QString* error);

} // namespace kalvora::data
