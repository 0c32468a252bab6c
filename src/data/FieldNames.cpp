/*
 * Builds unique field names, one for each of `columns` positions.
 */
#include "data/FieldNames.h"

#include <QSet>

namespace kalvora::data {

namespace {

QString fieldName(const QString& given, qsizetype index, QSet<QString>& used)
{
    QString name = given.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("F%1").arg(index + 1);
    // Names are compared in upper case. A clashing name gets its position appended, then
    // underscores until it is unique. Example: ["a3", "a", "a"] gives a3, a, a3_.
    if (used.contains(name.toUpper()))
        name += QString::number(index + 1);
    while (used.contains(name.toUpper()))
        name += u'_';
    used.insert(name.toUpper());
    return name;
}

} // namespace

QStringList fieldNamesFrom(const QStringList& header, qsizetype columns)
{
    QSet<QString> used;
    QStringList names;
    for (qsizetype i = 0; i < columns; ++i)
        names.append(fieldName(i < header.size() ? header[i] : QString(), i, used));
    return names;
}

} // namespace kalvora::data
