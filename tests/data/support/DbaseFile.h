#pragma once

// dBase files for the tests, written with shapelib.

#include "data/support/SampleData.h"

#include <QFile>

#include <shapefil.h>

namespace kalvora::test {

// The sample products as a .dbf file with fields KOD, AD (character), TEKRAR (whole number)
// and FIYAT (two decimals); `deleted` marks that record as deleted.
inline void writeDbase(const QString& path, const std::vector<SampleRow>& rows = sampleRows(), int deleted = -1)
{
    QFile::remove(path);
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(path).constData(), "UTF-8");
    DBFAddField(dbf, "KOD", FTString, 10, 0);
    DBFAddField(dbf, "AD", FTString, 40, 0);
    DBFAddField(dbf, "TEKRAR", FTInteger, 6, 0);
    DBFAddField(dbf, "FIYAT", FTDouble, 12, 2);
    for (int i = 0; i < int(rows.size()); ++i) {
        DBFWriteStringAttribute(dbf, i, 0, rows[std::size_t(i)].code.toUtf8().constData());
        DBFWriteStringAttribute(dbf, i, 1, rows[std::size_t(i)].name.toUtf8().constData());
        DBFWriteIntegerAttribute(dbf, i, 2, int(rows[std::size_t(i)].repeat));
        DBFWriteDoubleAttribute(dbf, i, 3, rows[std::size_t(i)].price);
        if (i == deleted)
            DBFMarkRecordDeleted(dbf, i, 1);
    }
    DBFClose(dbf);
}

} // namespace kalvora::test
