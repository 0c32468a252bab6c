#pragma once

#include "model/document/BlockDocument.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace kalvora::blocktest {

// A millimetre design whose blocks stand one under another, each with the text its symbol must
// decode to; saved as a design file and drawn by `Tesmar --png`.
class DesignSheet {
public:
    explicit DesignSheet(double width, int printerDpi = 300);

    // Appends a block below the previous one, with a gap that holds a quiet zone.
    template <class T> T& add(double width, double height, std::string expected, std::string source, double angle = 0)
    {
        auto owned = std::make_unique<T>();
        T& block = *owned;
        place(std::move(owned), width, height, angle, std::move(expected), std::move(source));
        return block;
    }

    // Saves the design as `name` under the build folder and returns the path.
    QString save(const QString& name);

    struct Entry {
        QRectF area; // world rectangle in millimetres, quiet zone included
        std::string expected;
        std::string source;
    };
    const std::vector<Entry>& entries() const { return m_entries; }

    BlockDocument document;

private:
    void place(std::unique_ptr<Block> block, double width, double height, double angle, std::string expected,
               std::string source);
    std::vector<Entry> m_entries;
    double m_bottom = 0;
};

// Runs `Tesmar design --png out --dpi dpi`; a null image when it fails (the reason on stderr).
QImage DrawWithTesmar(const QString& design, int dpi);

// Decodes the part of the image that shows a rectangle in millimetres.
std::string DecodeArea(const QImage& image, const QRectF& mm, int dpi);

} // namespace kalvora::blocktest
