/*
 * Arranging operations for selected blocks, worked out on boxInParent, the axis-aligned bounds of
 * a possibly rotated block in its parent's coordinates. alignEdges and centreOnLabel shift whole
 * blocks through SetBounds with notification. makeSameSize changes only width or height through
 * the setters. distribute orders blocks by a rounded position key and then places the middle ones
 * in a chain between the first and the last.
 */
#include "model/document/Arrange.h"

#include "model/document/Block.h"

#include <algorithm>
#include <cmath>

namespace kalvora {

namespace {

double edgeOf(const QRectF& box, Edge edge)
{
    switch (edge) {
    case Edge::Left: return box.left();
    case Edge::Right: return box.right();
    case Edge::Top: return box.top();
    case Edge::Bottom: return box.bottom();
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

void moveBy(Block& block, double dx, double dy)
{
    // Size and angle stay as they are. Passing true lets the block notify, so it gets repainted.
    block.SetBounds(block.Left() + dx, block.Top() + dy, block.Width(), block.Height(), block.Angle(), true);
}

// The sort key of a position: the whole number as four zero-padded digits, compared as text.
QString positionKey(double position)
{
    // For example, 12.6 rounds to 13 and gives "0013". The zero padding makes text order match
    // number order for whole numbers 0 to 9999, and positions less than half a unit apart share a
    // key.
    return QString::asprintf("%4.4d", int(std::lround(position)));
}

} // namespace

QRectF boxInParent(const Block& block)
{
    // Maps the block's four own-coordinate corners into the parent, so rotation is taken into
    // account.
    const QPointF corners[] = {block.ownToParentPoint({0, 0}), block.ownToParentPoint({block.Width(), 0}),
                               block.ownToParentPoint({block.Width(), block.Height()}),
                               block.ownToParentPoint({0, block.Height()})};
    QRectF box(corners[0], corners[0]);
    for (const QPointF& c : corners)
        box = box.united(QRectF(c, c));
    return box;
}

void alignEdges(const std::vector<Block*>& blocks, const Block& reference, Edge edge)
{
    // The target is the reference box's edge, taken once before any block moves.
    const double target = edgeOf(boxInParent(reference), edge);
    for (Block* b : blocks) {
        if (b == &reference)
            continue;
        const double shift = target - edgeOf(boxInParent(*b), edge);
        // Left and right edges shift blocks horizontally only; top and bottom shift them
        // vertically. For example, a reference left of 10 and a box left of 14 give a shift of −4.
        const bool across = edge == Edge::Left || edge == Edge::Right;
        moveBy(*b, across ? shift : 0, across ? 0 : shift);
    }
}

void centreOnLabel(const std::vector<Block*>& blocks, QSizeF label, Qt::Orientation axis)
{
    for (Block* b : blocks) {
        const QRectF box = boxInParent(*b);
        // Puts the box centre on the label centre. With label height 50 and a box at top 5 with
        // height 10, the new top is 20, a shift of 15.
        if (axis == Qt::Vertical)
            moveBy(*b, 0, (label.height() / 2 - box.height() / 2) - box.top());
        else
            moveBy(*b, (label.width() / 2 - box.width() / 2) - box.left(), 0);
    }
}

void makeSameSize(const std::vector<Block*>& blocks, const Block& reference, Qt::Orientation axis)
{
    for (Block* b : blocks) {
        // The reference is skipped. Only the size changes, and the block's left and top stay put.
        if (b == &reference)
            continue;
        if (axis == Qt::Horizontal)
            b->setWidth(reference.Width());
        else
            b->setHeight(reference.Height());
    }
}

void distribute(const std::vector<Block*>& blocks, Qt::Orientation axis)
{
    // Fewer than three blocks leave no middle block to move.
    if (blocks.size() < 3)
        return;
    const bool down = axis == Qt::Vertical;
    const auto start = [down](const Block* b) { return down ? b->Top() : b->Left(); };
    const auto length = [down](const Block* b) { return down ? b->Height() : b->Width(); };
    // Equal keys keep the reverse of the selection order.
    std::vector<Block*> sorted(blocks.rbegin(), blocks.rend());
    // The order compares the rounded text keys, not the raw positions.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Block* a, const Block* b) { return positionKey(start(a)) < positionKey(start(b)); });
    const Block* first = sorted.front();
    const Block* last = sorted.back();
    // Only the middle blocks' lengths count as inner; the first and the last stay in place.
    double inner = 0;
    for (std::size_t i = 1; i + 1 < sorted.size(); ++i)
        inner += length(sorted[i]);
    const double span = std::abs(start(first) + length(first) - start(last));
    // For n blocks there are n − 1 gaps.
    const double gap = (span - inner) / double(sorted.size() - 1);
    for (std::size_t i = 1; i + 1 < sorted.size(); ++i) {
        // Each middle block follows the one before it, which this loop has already placed, so the
        // places chain on from the first block.
        const double place = start(sorted[i - 1]) + length(sorted[i - 1]) + gap;
        if (down)
            sorted[i]->setTop(place);
        else
            sorted[i]->setLeft(place);
    }
}

} // namespace kalvora
