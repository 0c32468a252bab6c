#pragma once

#include <QStringList>

namespace kalvora::data {

// Field names for `columns` columns from a header row: a missing or blank name becomes F1,
// F2, ... by position, a name used before (ignoring case) gets its position appended.
QStringList fieldNamesFrom(const QStringList& header, qsizetype columns);

} // namespace kalvora::data
