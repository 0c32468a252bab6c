#pragma once

#include <QCursor>
#include <QIcon>

namespace kalvora::app {

// The pictures of the preview window's tool bar, drawn at 24 x 24.
enum class PreviewIcon { FitPage, FitWidth, SavePage, Normal, ZoomIn, ZoomOut, Hand };
QIcon previewIcon(PreviewIcon kind);

// The cursor of the zoom-in or zoom-out mode: a magnifier with a plus or a minus.
QCursor zoomCursor(bool zoomIn);

} // namespace kalvora::app
