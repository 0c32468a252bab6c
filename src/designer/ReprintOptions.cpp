/*
 * Reads the value of --reprint or --labels into the command line. A run must be a whole number
 * above zero. Any other option is read as a label range, which must start at 1 or more and not end
 * before it starts, so "0-5" and "7-3" fail.
 */
#include "designer/ReprintOptions.h"

#include "designer/CommandLine.h"
#include "print/log/Reprint.h"

namespace kalvora::app {

bool parseReprintOption(CommandLine& cl, const QString& option, const std::function<bool(QString&)>& value)
{
    QString text;
    if (!value(text))
        return false;
    if (option == QLatin1String("--reprint")) {
        bool ok = false;
        cl.reprintRun = text.toLongLong(&ok);
        return ok && cl.reprintRun > 0;
    }
    const auto range = print::parseLabelRange(text);
    if (!range || range->first < 1 || range->second < range->first)
        return false;
    std::tie(cl.labelsFrom, cl.labelsTo) = *range;
    return true;
}

} // namespace kalvora::app
