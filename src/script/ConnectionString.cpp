/*
 * Parses and writes "Key=Value;" strings. parse takes each key up to '=' and hands the value to
 * readValue, which leaves the index on the ';' that ends it. Parts stay in a list in their
 * original order, duplicates included. value looks up the last match, set replaces the first match
 * or appends, and remove drops every match. toString writes each part back with a trailing ';',
 * quoting values that would not read back unquoted.
 */
#include "script/ConnectionString.h"

namespace kalvora::script {

namespace {

// Reads one value starting at i: quoted (with "" for a quote) or up to the next ';'.
QString readValue(QStringView text, qsizetype& i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    QString value;
    // A double or a single quote opens the value, and only the same character closes it. Two in a
    // row stand for one: "a""b" reads as a"b.
    if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
        const QChar quote = text[i++];
        while (i < text.size()) {
            if (text[i] == quote) {
                if (i + 1 < text.size() && text[i + 1] == quote) {
                    value += quote;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            value += text[i++];
        }
        // Anything between the closing quote and the ';' is dropped: 'x' y; reads as x.
        while (i < text.size() && text[i] != u';')
            ++i;
        return value;
    }
    const qsizetype start = i;
    while (i < text.size() && text[i] != u';')
        ++i;
    // Unquoted values are trimmed at both ends.
    return text.mid(start, i - start).trimmed().toString();
}

bool needsQuotes(const QString& value)
{
    // An unquoted value would be split at ';' and trimmed by readValue, so these values must be
    // quoted to read back the same.
    return value.contains(u';') || value.contains(u'"') || value.startsWith(u' ') || value.endsWith(u' ');
}

} // namespace

ConnectionString ConnectionString::parse(QStringView text)
{
    ConnectionString cs;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype eq = text.indexOf(u'=', i);
        const qsizetype semi = text.indexOf(u';', i);
        // Text with no '=' before the next ';' is skipped, and so is a tail with no '=' at all.
        if (eq < 0 || (semi >= 0 && semi < eq)) { // a part without '=': skipped
            if (semi < 0)
                break;
            i = semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed().toString();
        i = eq + 1;
        const QString value = readValue(text, i);
        // Parts with an empty key, such as "=x;", are dropped.
        if (!key.isEmpty())
            cs.m_parts.append({key, value});
        // readValue stops on ';' or at the end of the text, so this step either passes the ';' or
        // ends the loop.
        ++i; // past ';'
    }
    return cs;
}

QString ConnectionString::value(QStringView key) const
{
    for (auto it = m_parts.crbegin(); it != m_parts.crend(); ++it)
        if (it->first.compare(key, Qt::CaseInsensitive) == 0)
            return it->second;
    return {};
}

bool ConnectionString::has(QStringView key) const
{
    for (const auto& part : m_parts)
        if (part.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ConnectionString::set(const QString& key, const QString& value)
{
    for (auto& part : m_parts)
        if (part.first.compare(key, Qt::CaseInsensitive) == 0) {
            part.second = value;
            return;
        }
    m_parts.append({key, value});
}

void ConnectionString::remove(QStringView key)
{
    m_parts.removeIf([key](const auto& part) { return part.first.compare(key, Qt::CaseInsensitive) == 0; });
}

QString ConnectionString::toString() const
{
    QString out;
    for (const auto& [key, value] : m_parts) {
        out += key + u'=';
        // The value a;b is written as "a;b", and say "hi" as "say ""hi""".
        out += needsQuotes(value) ? u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                                  : value;
        out += u';';
    }
    return out;
}

} // namespace kalvora::script
