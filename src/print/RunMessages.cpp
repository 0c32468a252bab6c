/*
 * Builds a run's status label, with the label number and the page each right-aligned in ten
 * characters.
 */
#include "print/RunMessages.h"

namespace kalvora::print {

QString statusText(qint64 labelNo, qint64 page)
{
    return QStringLiteral(" Etiket: %1\r Sayfa : %2").arg(labelNo, 10).arg(page, 10);
}

} // namespace kalvora::print
