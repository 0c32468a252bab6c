#pragma once

#include <QString>

#include <span>

namespace kalvora::app {

// One line of Tesmar's help: how the switch or option is written, and what it does.
struct OptionHelp {
    const char16_t* usage;
    const char16_t* description;
};

// Every switch and option of Tesmar, in the order --help lists them.
std::span<const OptionHelp> commandLineOptions();

// What "Tesmar --help" prints: the usage line, one line per option, the exit codes.
QString helpText();
// What "Tesmar --version" prints.
QString versionText();

} // namespace kalvora::app
