#include "data/SqlDialect.h"

namespace kalvora::data {

namespace {

// Copies a quoted text or name starting at `i` (its opening quote) up to its closing quote.
qsizetype copyQuoted(const QString& sql, qsizetype i, QString& out)
{
    const QChar quote = sql[i];
    out += quote;
    for (++i; i < sql.size(); ++i) {
        out += sql[i];
        if (sql[i] == quote)
            return i + 1; // a doubled quote reopens at once
    }
    return i;
}

// Turns the bracketed name starting at `i` into a double-quoted one.
qsizetype copyBracketed(const QString& sql, qsizetype i, QString& out)
{
    QString name;
    for (++i; i < sql.size(); ++i) {
        if (sql[i] == u']') {
            if (i + 1 < sql.size() && sql[i + 1] == u']') {
                name += u']';
                ++i;
                continue;
            }
            ++i;
            break;
        }
        name += sql[i];
    }
    out += u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return i;
}

} // namespace

QString statementFor(const QString& sql, SourceKind kind)
{
    if (kind != SourceKind::PostgreSql)
        return sql;
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql[i] == u'\'' || sql[i] == u'"')
            i = copyQuoted(sql, i, out);
        else if (sql[i] == u'[')
            i = copyBracketed(sql, i, out);
        else
            out += sql[i++];
    }
    return out;
}

} // namespace kalvora::data
