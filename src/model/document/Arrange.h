#pragma once

// Arranging selected blocks against a reference or the label: edges, centres, sizes, spacing and
// quarter turns. Each function moves blocks through their setters, which repaint them.

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace kalvora {

class Block;

enum class Edge { Left, Right, Top, Bottom };

// The block's axis-aligned box in its parent's coordinates, rotation included.
QRectF boxInParent(const Block& block);

// Moves every block but the reference so that its box's edge meets the reference box's edge.
void alignEdges(const std::vector<Block*>& blocks, const Block& reference, Edge edge);
// Centres every block's box on the label across one axis.
void centreOnLabel(const std::vector<Block*>& blocks, QSizeF label, Qt::Orientation axis);
// Gives every block the reference's Width (horizontal) or Height (vertical).
void makeSameSize(const std::vector<Block*>& blocks, const Block& reference, Qt::Orientation axis);
// Spaces the blocks evenly between the first and the last along an axis; they keep their places.
void distribute(const std::vector<Block*>& blocks, Qt::Orientation axis);

} // namespace kalvora
