#pragma once

// Gallery blocks placed in a parent, and small offscreen pictures of them.

#include "document/Block.h"
#include "document/BlockClasses.h"
#include "document/ViewMetrics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace kalvora::testing {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "document_gallery_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

// A parent holding one new block of the named class with the box (left, top, width, height).
struct Placed {
    Block parent;
    Block* block = nullptr;

    Placed(const char* className, QRectF box, double angle = 0)
    {
        const BlockClass* c = findBlockClass(className);
        if (!c)
            return;
        auto owned = c->create();
        block = owned.get();
        parent.AddBlock(std::move(owned));
        block->SetBounds(box.left(), box.top(), box.width(), box.height(), 0, false);
        if (angle != 0) // turns about the centre of the new box
            block->SetBounds(box.left(), box.top(), box.width(), box.height(), angle, false);
    }
};

// The block painted on white at `perUnit` pixels per document unit over `size` units.
inline QImage paintBlock(Block& block, double perUnit, QSizeF size)
{
    ensureApplication();
    QImage image(int(size.width() * perUnit), int(size.height() * perUnit), QImage::Format_ARGB32);
    image.fill(Qt::white);
    const float previous = PixelSize;
    PixelSize = float(1 / perUnit);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(perUnit, perUnit);
    block.Paint(painter);
    painter.end();
    PixelSize = previous;
    return image;
}

inline bool isInk(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The bounding box of all dark pixels; empty when there are none.
inline QRect inkBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace kalvora::testing
