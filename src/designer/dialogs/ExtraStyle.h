#pragma once

// What "Ek Özellikler" edits: a block's outline and fill as the dialog's controls hold them, read
// from a block when it opens and written back on "&Tamam".

#include "model/document/FillStyle.h"
#include "model/document/StrokeStyle.h"

#include <QColor>

#include <optional>

namespace kalvora {
class Block;
}

namespace kalvora::dialogs {

struct ExtraStyle {
    // "Çerçeve"
    bool lineOn = true;
    QColor lineColor;
    int lineAlpha = 255;
    double lineWidth = 0;
    LineCapType cap = LineCapType::CapFlat;
    LinePatternType linePattern = LinePatternType::LinePaternSolid;
    // "Dolgu": the checked style (none for a path gradient) and each style's panel; the three
    // opacity track bars start alike and each is read for its own style.
    std::optional<FillStyleType> fillStyle;
    QColor solidColor;
    int solidAlpha = 255;
    QColor patternBack;
    int patternAlpha = 255;
    QColor patternFore;
    int pattern = 0;
    QColor gradientStart;
    int gradientAlpha = 255;
    QColor gradientEnd;
    double gradientAngle = 0;
    Picture texture;
    WrapMode wrap = WrapMode::WrapModeTile;
};

ExtraStyle extraStyleOf(const Block& block);
// The outline always; of the fill the pattern, gradient and wrap values always, the colour and
// opacity of the checked style only.
void applyExtraStyle(const ExtraStyle& style, Block& block);

} // namespace kalvora::dialogs
