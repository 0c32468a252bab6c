#pragma once

// The query and filter texts that the data dialog builds. Every name goes through identifier
// quoting and every value through text quoting, so no table, field or value can change the
// statement around it.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kalvora::data {

// [name], with every ']' inside doubled.
QString quoteIdentifier(const QString& name);
// 'text', with every apostrophe inside doubled.
QString quoteText(const QString& text);

// "SELECT * FROM [table]" and, for every non-empty sort line ("[FIELD]=ASC" or "=DESC"), a line
// "ORDER BY [FIELD] ASC" for the first and ", [FIELD] DESC" for every later one.
QStringList generateQuery(const QString& table, const QStringList& sortLines);

// The sort line the field list adds for a field: "[FIELD]=ASC".
QString sortLineFor(const QString& field);

enum class FilterOperator { Equal, NotEqual, AtMost, AtLeast };

// "([FIELD] op value)": value quoted for text, date and time values, with ',' as '.' for
// floating-point values, as it is for whole numbers and Booleans; anything else is quoted.
QString filterCondition(const QString& field, FilterOperator op, const QVariant& value);
// The existing filter, " AND ", the new condition (or the condition alone).
QString extendFilter(const QString& filter, const QString& condition);
// The query restricted to the filter: SELECT * FROM (query) AS kayitlar WHERE filter.
QString filteredQuery(const QString& sql, const QString& filter);

// The number of records of the query: SELECT COUNT(*) FROM (query) AS kayitlar, the query on
// lines of its own so that a comment at its end cannot swallow the closing parenthesis.
QString countQuery(const QString& sql);

// The query ordered by the fields of a ';'-separated list: SELECT * FROM (query) ORDER BY ...
QString orderedQuery(const QString& sql, const QString& fieldList);

} // namespace kalvora::data
