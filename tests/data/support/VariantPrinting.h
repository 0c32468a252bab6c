#pragma once

// Readable failure output for QVariant cells in GoogleTest.

#include <QVariant>

#include <ostream>

inline void PrintTo(const QVariant& v, std::ostream* os)
{
    if (!v.isValid() || v.isNull())
        *os << "null";
    else
        *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}
