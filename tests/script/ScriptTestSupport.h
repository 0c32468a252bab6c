#pragma once

#include "script/EvaluateScript.h"

#include <QHash>
#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

namespace kalvora::script::test {

inline QLocale turkish()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}
inline QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// A data record held in memory: field name -> value and display text.
class MemoryRecord : public ScriptRecord {
public:
    MemoryRecord& set(const QString& name, Value value, const QString& displayText)
    {
        fields_.insert(name.toUpper(), FieldValue{std::move(value), displayText});
        return *this;
    }
    std::optional<FieldValue> field(QStringView name) const override
    {
        const auto it = fields_.constFind(name.toString().toUpper());
        return it == fields_.cend() ? std::nullopt : std::optional(*it);
    }
    qint64 recordNo() const override { return number; }

    qint64 number = 1;

private:
    QHash<QString, FieldValue> fields_;
};

// A context with a fixed clock (Friday 13 March 2026, 14:05:09.007) and the given locale.
inline ScriptContext contextFor(const QLocale& locale)
{
    ScriptContext c;
    c.formats = LocaleFormats(locale);
    c.clock = [] { return QDateTime(QDate(2026, 3, 13), QTime(14, 5, 9, 7)); };
    return c;
}

// The text of an expression, or "error: <message>".
inline QString run(const QString& expression, const ScriptContext& context)
{
    const ScriptResult r = EvaluateScript(context, expression);
    return r.ok() ? r.text : QStringLiteral("error: ") + r.error->message;
}

} // namespace kalvora::script::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
