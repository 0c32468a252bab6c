/*
 * Defines the exception the readers throw, which carries its message as a QString, and the message
 * texts. Each msg function builds one text, and onLine and errorReading wrap other messages with a
 * line number or with the object and property being read.
 */
#pragma once

// The reader's errors. Each message text is defined here once.

#include <QString>

#include <stdexcept>

namespace kalvora::fileformat {

class ReadError : public std::runtime_error {
public:
    // The QString copy lets message() return the text unchanged, while what() returns the same
    // text converted through toStdString.
    explicit ReadError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

namespace msg {
inline QString onLine(const QString& what, int line)
{
    return QStringLiteral("%1 on line %2").arg(what, QString::number(line));
}
inline QString identifierExpected()
{
    return QStringLiteral("Identifier expected");
}
inline QString stringExpected()
{
    return QStringLiteral("String expected");
}
inline QString numberExpected()
{
    return QStringLiteral("Number expected");
}
inline QString invalidPropertyValue()
{
    return QStringLiteral("Invalid property value");
}
inline QString expected(const QString& symbol)
{
    return QStringLiteral("'%1' expected").arg(symbol);
}
inline QString invalidString()
{
    return QStringLiteral("Invalid string constant");
}
inline QString invalidBinary()
{
    return QStringLiteral("Invalid binary value");
}
inline QString nestedTooDeep()
{
    return QStringLiteral("Objects nested too deeply");
}
inline QString streamReadError()
{
    return QStringLiteral("Stream read error");
}
inline QString invalidStream()
{
    return QStringLiteral("Invalid stream format");
}
inline QString classNotFound(const QString& name)
{
    return QStringLiteral("Class %1 not found").arg(name);
}
inline QString notAPlaceableBlock(const QString& name)
{
    return QStringLiteral("Class %1 is not a block to place on a label").arg(name);
}
inline QString propertyDoesNotExist(const QString& name)
{
    return QStringLiteral("Property %1 does not exist").arg(name);
}
inline QString invalidPropertyPath()
{
    return QStringLiteral("Invalid property path");
}
inline QString readOnlyProperty()
{
    return QStringLiteral("Property is read-only");
}
inline QString errorReading(const QString& object, const QString& property, const QString& inner)
{
    // The dot is passed as its own argument. For example, object "Form1", property "Caption" and
    // inner "Number expected" give "Error reading Form1.Caption: Number expected".
    return QStringLiteral("Error reading %1%2%3: %4").arg(object, QStringLiteral("."), property, inner);
}
inline QString cannotOpen(const QString& path, const QString& reason)
{
    // The reason follows the quoted path after a period and a space.
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}
inline QString duplicateName(const QString& name)
{
    return QStringLiteral("A component named %1 already exists").arg(name);
}
} // namespace msg

} // namespace kalvora::fileformat
