#pragma once

#include <QString>

namespace kalvora::script {

// A connection string and the password it carried ("Password" or "PWD", or "PWD" of the ODBC
// string in "Extended Properties").
struct SplitConnection {
    QString withoutPassword; // the string itself when it carried no password
    QString password;
    bool hadPassword = false;
};

// Takes the password part out of a connection string; a string without one (or with an empty
// one) stays as it is, character for character. Design files keep only `withoutPassword`.
SplitConnection splitPassword(const QString& conString);

} // namespace kalvora::script
