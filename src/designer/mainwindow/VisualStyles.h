#pragma once

#include <QStringList>

namespace kalvora::app {

// The visual styles the "Görünüm" menu offers, the system's own look first.
QStringList visualStyleNames();

// The name of the application's current widget style (taken at start-up as the system's look).
QString currentStyleName();

// Applies the style of that name to the whole application; `systemStyle` is the widget style
// the system's own look stands for. Unknown names do nothing.
void applyVisualStyle(const QString& name, const QString& systemStyle);

} // namespace kalvora::app
