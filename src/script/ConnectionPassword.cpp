/*
 * Separates the password from a connection string by parsing it into key–value parts, dropping
 * password keys and rebuilding the rest with ConnectionString::toString. An "Extended Properties"
 * value that holds '=' is split by the same function recursively, and its inner password is lifted
 * out. When nothing was removed, the input text is returned untouched.
 */
#include "script/ConnectionPassword.h"

#include "script/ConnectionString.h"

namespace kalvora::script {

namespace {

bool isPasswordKey(const QString& key)
{
    return key.trimmed().compare(u"Password", Qt::CaseInsensitive) == 0
           || key.trimmed().compare(u"PWD", Qt::CaseInsensitive) == 0;
}

} // namespace

SplitConnection splitPassword(const QString& conString)
{
    const ConnectionString cs = ConnectionString::parse(conString);
    // The split starts out as the input text unchanged.
    SplitConnection split{conString, {}, false};
    ConnectionString rest;
    for (const auto& [key, value] : cs.parts()) {
        // An empty password stays in place as an ordinary part. When several non-empty password
        // parts appear, the last one read is kept.
        if (isPasswordKey(key) && !value.isEmpty()) {
            split.password = value;
            split.hadPassword = true;
            continue;
        }
        if (key.trimmed().compare(u"Extended Properties", Qt::CaseInsensitive) == 0 && value.contains(u'=')) {
            const SplitConnection inner = splitPassword(value);
            if (inner.hadPassword) {
                split.password = inner.password;
                split.hadPassword = true;
                rest.set(key, inner.withoutPassword);
                continue;
            }
        }
        rest.set(key, value);
    }
    // The string is rebuilt only when something was removed, so quoting and spacing otherwise stay
    // as written.
    if (split.hadPassword)
        split.withoutPassword = rest.toString();
    return split;
}

} // namespace kalvora::script
