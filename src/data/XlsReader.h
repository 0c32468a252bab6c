#pragma once

#include "data/ValueTable.h"

#include <QList>
#include <QString>

#include <optional>

namespace kalvora::data {

// Reads every worksheet of an Excel 97-2003 (.xls) workbook through libfreexl into a table
// named after the sheet with '$' appended. Dates, times and date-times come as such; with
// `header` the first row names the fields. Nothing when the file cannot be read.
std::optional<QList<ValueTable>> readXls(const QString& path, bool header, QString* error);

} // namespace kalvora::data
