#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace kalvora::app {

// Colours in the settings file: the toolkit's standard names ("clBlue", "clBlack", ...) or a
// number 0x00BBGGRR (decimal, "$" or "0x" hex). Unknown names, system colours and anything else
// give nothing.
std::optional<QColor> parseSettingsColor(const QString& text);

// The name of the colour when it has one, else "$00BBGGRR".
QString settingsColorName(const QColor& color);

} // namespace kalvora::app
