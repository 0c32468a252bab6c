/*
 * Builds a problem's display line from its block, record number and rule, and prefixes it when it
 * is only a warning.
 */
#include "print/verify/VerifyProblem.h"

#include "print/verify/VerifyMessages.h"

namespace kalvora::print {

QString VerifyProblem::text() const
{
    const QString line = QString::fromUtf16(VerifyProblemMessage).arg(block).arg(recordNo).arg(rule);
    return stops ? line : QString::fromUtf16(VerifyWarningPrefix) + line;
}

} // namespace kalvora::print
