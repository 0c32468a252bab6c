#pragma once

// The blocks of a design's saved text, read back by position: what a user's file holds for a
// block that has no name of its own yet (a block an insert tool just made).

#include "model/fileformat/TextParser.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <stdexcept>

namespace kalvora::testing {

// The top-level blocks of a design text, in paint order.
inline std::vector<fileformat::ObjectNode> savedBlocks(const QByteArray& designText)
{
    for (const fileformat::ObjectNode& node : fileformat::parseObjectText(designText).children) {
        if (node.className == "Root")
            return node.children;
    }
    return {};
}

// A property as its text shows it: strings unquoted, reals in shortest form, identifiers and
// booleans by name; "<none>" when the block does not write it.
inline QString savedValue(const fileformat::ObjectNode& block, QByteArrayView property)
{
    for (const PropertyNode& p : block.properties) {
        if (p.path != property)
            continue;
        const Value& v = p.value;
        switch (v.kind) {
        case Value::Kind::String: return v.text;
        case Value::Kind::Ident: return QString::fromUtf8(v.ident);
        case Value::Kind::True: return QStringLiteral("True");
        case Value::Kind::False: return QStringLiteral("False");
        case Value::Kind::Integer: return QString::number(v.integer);
        default: return v.isReal() ? QString::number(double(v.real)) : QStringLiteral("<kind>");
        }
    }
    return QStringLiteral("<none>");
}

inline double savedNumber(const fileformat::ObjectNode& block, QByteArrayView property)
{
    bool ok = false;
    const double value = savedValue(block, property).toDouble(&ok);
    if (!ok)
        throw std::runtime_error("no number " + property.toByteArray().toStdString());
    return value;
}

// The free vertices of a vertex shape, in its own coordinates and in point order.
inline QList<QPointF> savedVertices(const fileformat::ObjectNode& block)
{
    QList<QPointF> vertices;
    for (const PropertyNode& p : block.properties) {
        if (p.path != "Points")
            continue;
        for (const Value::Item& item : p.value.collection) {
            fileformat::ObjectNode point;
            point.properties = item.properties;
            if (savedValue(point, "Name").startsWith(QLatin1String("vertex")))
                vertices << QPointF(savedValue(point, "X").toDouble(), savedValue(point, "Y").toDouble());
        }
    }
    return vertices;
}

} // namespace kalvora::testing
