/*
 * Builds SQL text for the data dialog: names go in brackets, values become literals, and an
 * existing statement is wrapped as a derived table for filtering, counting or ordering.
 * generateQuery turns sort lines into an ORDER BY clause. filterCondition and extendFilter build
 * the WHERE text that filteredQuery then appends.
 */
#include "data/QueryText.h"

namespace kalvora::data {

QString quoteIdentifier(const QString& name)
{
    // Doubling keeps a ']' inside the brackets: "a]b" gives "[a]]b]".
    return u'[' + QString(name).replace(QStringLiteral("]"), QStringLiteral("]]")) + u']';
}

QString quoteText(const QString& text)
{
    // "O'Neil" gives "'O''Neil'".
    return u'\'' + QString(text).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

QString sortLineFor(const QString& field)
{
    return quoteIdentifier(field) + QStringLiteral("=ASC");
}

QStringList generateQuery(const QString& table, const QStringList& sortLines)
{
    QStringList lines{QStringLiteral("SELECT * FROM ") + quoteIdentifier(table)};
    bool first = true;
    for (const QString& line : sortLines) {
        if (line.trimmed().isEmpty())
            continue;
        // The last '=' splits the field from the direction, so "[a=b]=DESC" keeps "[a=b]" as the
        // field. A line without '=' is taken whole and sorts ascending, as does any direction
        // other than DESC in any case.
        const qsizetype eq = line.lastIndexOf(u'=');
        // The field goes into the clause as the line writes it, so the line must already hold it
        // quoted, as sortLineFor makes it.
        const QString field = (eq < 0 ? line : line.left(eq)).trimmed();
        const bool descending = eq >= 0 && line.mid(eq + 1).trimmed().compare(u"DESC", Qt::CaseInsensitive) == 0;
        lines.append((first ? QStringLiteral("ORDER BY ") : QStringLiteral(", ")) + field
                     + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
        first = false;
    }
    return lines;
}

namespace {

const char16_t* operatorText(FilterOperator op)
{
    switch (op) {
    case FilterOperator::Equal: return u"=";
    case FilterOperator::NotEqual: return u"<>";
    case FilterOperator::AtMost: return u"<=";
    case FilterOperator::AtLeast: return u">=";
    }
    // Reached only for a value outside the enumeration, which then falls back to equality.
    return u"=";
}

QString valueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    // Any ',' in the number's text becomes '.', the decimal point SQL expects.
    case QMetaType::Float: return value.toString().replace(u',', u'.');
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Any other type, dates and times included, is quoted as its string form.
    default: return quoteText(value.toString());
    }
}

} // namespace

QString filterCondition(const QString& field, FilterOperator op, const QVariant& value)
{
    return u'(' + quoteIdentifier(field) + u' ' + QString::fromUtf16(operatorText(op)) + u' ' + valueText(value) + u')';
}

QString extendFilter(const QString& filter, const QString& condition)
{
    // Example: "([A] = 1)" extended with "([B] <> 'x')" gives "([A] = 1) AND ([B] <> 'x')".
    return filter.trimmed().isEmpty() ? condition : filter + QStringLiteral(" AND ") + condition;
}

QString filteredQuery(const QString& sql, const QString& filter)
{
    if (filter.trimmed().isEmpty())
        return sql;
    // The query on lines of its own, so a comment at its end cannot swallow the parenthesis, and
    // the derived table named, as PostgreSQL and SQL Server require.
    return QStringLiteral("SELECT * FROM (\n") + sql + QStringLiteral("\n) AS kayitlar WHERE ") + filter;
}

QString countQuery(const QString& sql)
{
    // Counts whatever the query returns without parsing it, using the same alias as filteredQuery.
    return QStringLiteral("SELECT COUNT(*) FROM (\n") + sql + QStringLiteral("\n) AS kayitlar");
}

QString orderedQuery(const QString& sql, const QString& fieldList)
{
    QStringList fields;
    // Example: "A; ;B" gives "[A], [B]". Blank parts drop out, and when none are left the query
    // comes back unchanged.
    for (const QString& field : fieldList.split(u';', Qt::SkipEmptyParts))
        if (!field.trimmed().isEmpty())
            fields.append(quoteIdentifier(field.trimmed()));
    if (fields.isEmpty())
        return sql;
    return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") ORDER BY ") + fields.join(QStringLiteral(", "));
}

} // namespace kalvora::data
