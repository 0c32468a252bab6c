#pragma once

#include <QString>

namespace kalvora::script {

// Thrown inside evaluation when an operator or built-in cannot produce a value; the program
// catches it at its top and hands the message to the caller as the expression's error.
struct ScriptFailure {
    QString message;
};

[[noreturn]] inline void fail(const QString& message)
{
    throw ScriptFailure{message};
}

} // namespace kalvora::script
