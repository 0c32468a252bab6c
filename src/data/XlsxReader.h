#pragma once

#include "data/ValueTable.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace kalvora::data {

// Reads every worksheet of an .xlsx workbook into a table named after the sheet with a '$'
// appended ("Sayfa1$"), as Excel sources name them. Shared strings, inline strings, numbers,
// Booleans and formula results are read; numbers in a date or time format become dates, times
// or date-times (serial days from 1899-12-30, or 1904-01-01 in 1904 workbooks). With `header`
// the first row names the fields. Nothing on an unreadable workbook, with the reason in `error`.
std::optional<QList<ValueTable>> readXlsx(const QByteArray& bytes, bool header, QString* error);

} // namespace kalvora::data
