// Text built-ins: copying, trimming, case and padding, and DEGERGIR's input box.
#include "script/BuiltinTable.h"
#include "script/Conversions.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

#include <algorithm>

namespace kalvora::script {

namespace {

QString text(const Value& v, const EvalEnv& env)
{
    return toText(v, env.formats);
}
qint64 whole(const Value& v, const EvalEnv& env)
{
    return toWhole(v, env.formats);
}

bool isBlankOrControl(QChar c)
{
    // Every code unit up to and including the space counts as trimmable, tabs and line breaks
    // among them.
    return c.unicode() <= 0x20;
}

// k characters from the 0-based position `from`; positions and counts outside the text shrink.
QString slice(const QString& s, qint64 from, qint64 count)
{
    // A start past the end or a count of 0 or less gives empty text. A negative start moves to 0
    // without shortening the count: slice("abc", -2, 2) gives "ab".
    if (count <= 0 || from >= s.size())
        return QString();
    from = std::max<qint64>(from, 0);
    // The count is cut to what remains: slice("hello", 3, 10) takes mid(3, 2), which is "lo".
    return s.mid(qsizetype(from), qsizetype(std::min<qint64>(count, s.size() - from)));
}

QString lastCharacters(const QString& s, qint64 count)
{
    if (count <= 0)
        return QString();
    // A count at or beyond the length returns the whole text.
    return count >= s.size() ? s : s.right(qsizetype(count));
}

QString padding(const QString& s, const QString& fill, qint64 length)
{
    // The fill is repeated once per missing character. Padding "ab" to length 5 with "xy"
    // therefore adds "xyxyxy".
    if (s.size() >= length || fill.isEmpty())
        return QString();
    const qint64 times = length - s.size();
    // The full result size is checked before repeating, so an oversized request fails without
    // building the text.
    if (times * fill.size() + s.size() > kMaxTextLength)
        fail(messages::textTooLong());
    return fill.repeated(qsizetype(times));
}

} // namespace

// kopyala("hello", 2, 3) calls slice(s, 1, 3) and gives "ell".
Value kopyala(std::span<const Value> a, const EvalEnv& env)
{
    // Positions start at 1; a start before the first character counts from the first.
    return slice(text(a[0], env), std::max<qint64>(whole(a[1], env), 1) - 1, whole(a[2], env));
}

Value sagdanKopyala(std::span<const Value> a, const EvalEnv& env)
{
    // This behaves the same as sagdan.
    return lastCharacters(text(a[0], env), whole(a[1], env));
}

Value soldan(std::span<const Value> a, const EvalEnv& env)
{
    return slice(text(a[0], env), 0, whole(a[1], env));
}

Value sagdan(std::span<const Value> a, const EvalEnv& env)
{
    return lastCharacters(text(a[0], env), whole(a[1], env));
}

Value kirp(std::span<const Value> a, const EvalEnv& env)
{
    const QString s = text(a[0], env);
    qsizetype from = 0, to = s.size();
    while (from < to && isBlankOrControl(s[from]))
        ++from;
    // The second loop stops at from, so text that is all blanks gives empty text.
    while (to > from && isBlankOrControl(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

Value soldanKirp(std::span<const Value> a, const EvalEnv& env)
{
    const QString s = text(a[0], env);
    qsizetype from = 0;
    while (from < s.size() && isBlankOrControl(s[from]))
        ++from;
    return s.mid(from);
}

Value sagdanKirp(std::span<const Value> a, const EvalEnv& env)
{
    const QString s = text(a[0], env);
    qsizetype to = s.size();
    while (to > 0 && isBlankOrControl(s[to - 1]))
        --to;
    return s.left(to);
}

Value buyukHarf(std::span<const Value> a, const EvalEnv& env)
{
    QString s = text(a[0], env);
    // The Turkish dotted and dotless i are mapped by hand before toUpper: 'i' becomes U+0130 and
    // U+0131 becomes 'I', so "kilim" comes out as "KİLİM".
    s.replace(u'i', QChar(0x130)).replace(QChar(0x131), u'I');
    return s.toUpper();
}

Value kucukHarf(std::span<const Value> a, const EvalEnv& env)
{
    QString s = text(a[0], env);
    // This mirrors buyukHarf: 'I' becomes U+0131 and U+0130 becomes 'i', so "ILIK" comes out as
    // "ılık".
    s.replace(u'I', QChar(0x131)).replace(QChar(0x130), u'i');
    return s.toLower();
}

Value solunaDoldur(std::span<const Value> a, const EvalEnv& env)
{
    const QString s = text(a[0], env);
    // padding gives empty text when nothing is needed, so the text comes back unchanged.
    return padding(s, text(a[1], env), whole(a[2], env)) + s;
}

Value saginaDoldur(std::span<const Value> a, const EvalEnv& env)
{
    const QString s = text(a[0], env);
    return s + padding(s, text(a[1], env), whole(a[2], env));
}

Value degerGir(std::span<const Value> a, const EvalEnv& env)
{
    const QString defaultText = text(a[2], env);
    // When the context has no prompt callback, the third argument is returned without asking; the
    // first two arguments are passed only to the prompt.
    if (!env.context.prompt)
        return defaultText;
    // The reply is length-checked like any other text the script builds.
    return checkedText(env.context.prompt(text(a[0], env), text(a[1], env), defaultText));
}

} // namespace kalvora::script
