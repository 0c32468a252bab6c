#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace kalvora::app {

enum class PictureFormat { Bmp, Jpeg, Tiff, Gif, Png, Svg, Pdf };

// The format a file's extension names (case ignored); nothing for any other extension.
std::optional<PictureFormat> pictureFormatFor(const QString& path);

// What is exported, drawn on demand: a bitmap at a resolution, with or without smoothing, and
// the vector forms.
struct PictureSource {
    std::function<QImage(int dpi, bool smooth)> image;
    std::function<QByteArray(int dpi)> svg;
    std::function<QByteArray()> pdf;
};

// How the picture is made: the bitmaps' resolution and smoothing.
struct PictureOptions {
    int dpi = 96;
    bool smooth = true;
};

// The file's bytes in `format`; empty when they cannot be made.
QByteArray pictureBytes(const PictureSource& source, PictureFormat format, const PictureOptions& options);

// Writes the picture to `path` in the format its extension names. The file appears whole or not
// at all; false with the reason in `error`.
bool writePictureFile(const PictureSource& source, const QString& path, const PictureOptions& options,
                      QString* error = nullptr);

} // namespace kalvora::app
