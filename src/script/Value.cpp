/*
 * Turns a QVariant from the data layer into a Value by looking at its type id.
 */
#include "script/Value.h"

#include "script/DateText.h"

#include <QVariant>

namespace kalvora::script {

Value valueFromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::monostate{};
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return qint64(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const auto u = v.toULongLong();
        // An unsigned value above the largest qint64 becomes a real number rather than wrapping to
        // a negative whole number.
        return u <= quint64(std::numeric_limits<qint64>::max()) ? Value(qint64(u)) : Value(double(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble();
    case QMetaType::QDate: return fromCivil(v.toDate(), QTime(0, 0));
    // A time without a date goes on day zero of the serial count, so its serial is just the time
    // fraction.
    case QMetaType::QTime: return fromCivil(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QDateTime: return fromQDateTime(v.toDateTime());
    // Every type not listed above becomes its text.
    default: return v.toString();
    }
}

} // namespace kalvora::script
