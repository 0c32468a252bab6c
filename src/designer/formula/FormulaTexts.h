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

// What "Dene" shows for an expression that gave no value; position is 1-based, 0 for none.
inline QString error(const QString& message, int position)
{
    if (position <= 0)
        return QStringLiteral("Hata: ") + message;
    return QStringLiteral("Hata (%1. karakter): %2").arg(position).arg(message);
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
