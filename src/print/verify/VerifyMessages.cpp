/*
 * Formats verification numbers: 2.50 at two decimals gives "2,5", 3.00 gives "3", and 100 at no
 * decimals keeps its zeros.
 */
#include "print/verify/VerifyMessages.h"

namespace kalvora::print {

QString verifyNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text.replace(u'.', u',');
}

} // namespace kalvora::print
