#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kalvora::data {

// A table read from a file source (a sheet, a dBase file, an Access table) with typed cells:
// whole numbers, real numbers, Booleans, texts, dates and times, or null. Every row has as
// many cells as there are fields.
struct ValueTable {
    QString name;
    QStringList fields;
    QList<QList<QVariant>> rows;
};

// A table from a grid of rows that may be ragged. With `header` the first row names the fields
// (see fieldNamesFrom) and is not a record; rows whose cells are all null are left out.
ValueTable tableFromGrid(const QString& name, QList<QList<QVariant>> grid, bool header);

// The most columns a file table may have; further cells are dropped.
constexpr int MaxTableColumns = 1024;
// The most cells (rows times columns) a file table may hold.
constexpr qint64 MaxTableCells = qint64(2) << 20;

} // namespace kalvora::data
