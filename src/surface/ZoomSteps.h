#pragma once

// The zoom steps of the designer's zoom commands and zoom box. The zoom is held in single
// precision, so a long run of steps drifts exactly as the stored value does.

#include <QString>
#include <QStringList>

namespace kalvora {

// One step in: +0.1, no upper limit.
float zoomIn(float scale);
// One step out: -0.1, only while the zoom is above 0.2 (else unchanged).
float zoomOut(float scale);
// The zoom box's text for a zoom: the truncated percentage.
QString zoomPercentText(float scale);
// The zoom for a zoom box text: the whole number / 100, or 1.0 when it is not a positive whole
// number.
float zoomFromText(const QString& text);
// The zoom box's list.
QStringList zoomBoxItems();

} // namespace kalvora
