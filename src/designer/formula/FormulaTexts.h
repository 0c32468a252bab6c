#pragma once

#include <QString>

// The texts the formula builder and the format dialog show, each defined once.
namespace kalvora::dialogs::formulatexts {

inline QString builderCaption()
{
    return QStringLiteral("Formül Yapıcı");
}

// What "Dene" shows for a value.
inline QString result(const QString& text)
{
    return QStringLiteral("Sonuç: ") + text;
}

inline QString formatCaption()
{
    return QStringLiteral("Formatlar");
}

// The live example of the format dialog.
inline QString example(const QString& text)
{
    return QStringLiteral("Örnek: ") + text;
}

} // namespace kalvora::dialogs::formulatexts
