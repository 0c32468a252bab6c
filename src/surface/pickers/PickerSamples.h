#pragma once

// The samples the style pickers draw for their entries, in device pixels on `rect`.

#include <QPalette>
#include <QRect>

class QPainter;

namespace kalvora::pickers {

struct SampleCell {
    QRect rect;
    int entry;
    bool selected;
    const QPalette& palette;
};

// The highlight or the control's colour behind an entry.
void drawSampleBackground(QPainter& painter, const SampleCell& cell);
void drawWidthSample(QPainter& painter, const SampleCell& cell);
void drawCapSample(QPainter& painter, const SampleCell& cell);
void drawPatternSample(QPainter& painter, const SampleCell& cell);
void drawAlphaSample(QPainter& painter, const SampleCell& cell);
void drawFillSample(QPainter& painter, const SampleCell& cell);

} // namespace kalvora::pickers
