#pragma once

#include "model/document/UnitType.h"

#include <QByteArray>
#include <QImage>

#include <memory>

namespace kalvora {

class Block;
class Root;

// A block drawn alone on white as a paste would make it (a copy, unselected, its children in
// world coordinates), cropped to its box and its children's, pens included: the pictures the
// clipboard carries and the picture export writes.
class BlockPicture {
public:
    // `block`'s lengths are in `unit`.
    BlockPicture(const Block& block, UnitType unit);
    ~BlockPicture();
    BlockPicture(const BlockPicture&) = delete;
    BlockPicture& operator=(const BlockPicture&) = delete;

    // False when the block could not be copied; the pictures are then empty.
    bool isValid() const { return m_shown != nullptr; }

    // A bitmap at `dpi` dots per inch; `smooth` draws with antialiasing.
    QImage image(int dpi, bool smooth = true) const;
    // Vector pictures: an SVG whose size is that of the bitmap at `dpi`, and a one-page PDF of
    // the block's true size.
    QByteArray svg(int dpi) const;
    QByteArray pdf() const;

private:
    std::unique_ptr<Root> m_stage;
    Block* m_shown = nullptr;
    double m_unitsPerInch;
};

} // namespace kalvora
