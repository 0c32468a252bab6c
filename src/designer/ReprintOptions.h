#pragma once

#include <QString>

#include <functional>

namespace kalvora::app {

struct CommandLine;

// "--reprint RUN" or "--labels FROM-TO": reads the option's value through `value` into the
// command line; false when it is missing or malformed.
bool parseReprintOption(CommandLine& cl, const QString& option, const std::function<bool(QString&)>& value);

} // namespace kalvora::app
