#pragma once

#include <QColor>
#include <QStringList>

#include <utility>
#include <vector>

namespace kalvora::app {

// The visual styles the "Görünüm" menu offers: the system's own look first, then the eight
// colour styles.
QStringList visualStyleNames();

// The name of the application's current widget style (taken at start-up as the system's look).
QString currentStyleName();

// The pairs of background and text colour a colour style draws with (window, bars, fields,
// buttons, selection); empty for the system's look and unknown names.
using StyleColorPairs = std::vector<std::pair<QColor, QColor>>;
StyleColorPairs visualStyleColors(const QString& name);

// Applies the style of that name to the whole application; `systemStyle` is the widget style
// the system's own look stands for. Unknown names do nothing.
void applyVisualStyle(const QString& name, const QString& systemStyle);

} // namespace kalvora::app
