// Connectors follow the snap points they are attached to.

#include "model/document/Root.h"
#include "model/shapes/Line.h"
#include "model/shapes/Rect.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvora;

namespace {

// Same pattern as addBlock, but always under the root.
template <class T> T* add(Root& root, double left, double top, double width, double height)
{
    auto owned = std::make_unique<T>();
    T* block = owned.get();
    root.AddBlock(std::move(owned));
    block->SetBounds(left, top, width, height, 0, false);
    return block;
}

// Finds a pkSnapPoint by exact position in the block's own coordinates; nullptr when none matches.
BlockPoint* snapPointAt(Block& block, QPointF own)
{
    for (const auto& p : block.Points)
        if (p->Kind == PointKind::pkSnapPoint && p->pos() == own)
            return p.get();
    return nullptr;
}

} // namespace

TEST(Connections, AttachedEndFollowsTheSnapPoint)
{
    Root root;
    Rect* box = add<Rect>(root, 10, 10, 20, 10);
    Line* line = add<Line>(root, 0, 0, 5, 5);
    BlockPoint* right = snapPointAt(*box, QPointF(20, 5)); // the middle of the right side
    ASSERT_NE(right, nullptr);
    BlockPoint* start = line->point(QStringLiteral("start"));
    ASSERT_NE(start, nullptr);

    right->connect(*start);
    EXPECT_EQ(start->attachedTo, right);
    // Connecting records both sides: the end's attachedTo and the snap point's ConnectedPointsList
    // "=start".
    EXPECT_EQ(right->ConnectedPointsList, QStringLiteral("=start"));

    // The box moves to (40, 30), so its right-middle snap point is at world (60, 35), where the
    // line's start must follow.
    box->SetBounds(40, 30, 20, 10, 0, true);
    // The line turns to follow; its angle is kept to a thousandth of a degree.
    const QPointF world = line->ownToWorldPoint(start->pos());
    EXPECT_NEAR(world.x(), 60, 1e-3);
    EXPECT_NEAR(world.y(), 35, 1e-3);

    right->disconnect(*start);
    EXPECT_EQ(start->attachedTo, nullptr);
    EXPECT_TRUE(right->ConnectedPointsList.isEmpty());
}

TEST(Connections, FreeingABlockDropsItsConnections)
{
    Root root;
    Rect* box = add<Rect>(root, 0, 0, 10, 10);
    Line* line = add<Line>(root, 0, 0, 5, 5);
    BlockPoint* start = line->point(QStringLiteral("start"));
    snapPointAt(*box, QPointF(0, 5))->connect(*start);
    // The returned unique_ptr is discarded, so the box is destroyed here and the line end must let
    // go.
    root.RemoveBlock(box); // freed here
    EXPECT_EQ(start->attachedTo, nullptr);
}
