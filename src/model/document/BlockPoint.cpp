/*
 * Implements a block's control points and the collection that owns them. Live connections are kept
 * on both sides: a snap point lists the points attached to it in connections, and each of those
 * points back through attachedTo. connect, disconnect and detachAll change both sides together and
 * rebuild ConnectedPointsList from connections. BlockPoints owns its points through unique_ptr, so
 * their addresses survive growth, and it detaches each point before dropping it. staticClassInfo
 * publishes the stored fields.
 */
#include "model/document/BlockPoint.h"

#include "model/document/PropertyBuilders.h"

#include <algorithm>

namespace kalvora {

const ClassInfo& BlockPoint::staticClassInfo()
{
    using P = BlockPoint;
    // Only the stored fields are published. owner, centre, connections, attachedTo and the other
    // run-time members are never read or written through it.
    static const ClassInfo info("BlockPoint", nullptr,
                                {
                                    prop::real<P>("X", field<P, double>(&P::X)),
                                    prop::real<P>("Y", field<P, double>(&P::Y)),
                                    prop::string<P>("Name", field<P, QString>(&P::Name)),
                                    prop::enumeration<P>("Align", pointAlignInfo(), field<P, int>(&P::Align)),
                                    prop::enumeration<P>("Kind", pointKindInfo(), field<P, int>(&P::Kind)),
                                    prop::set<P>("Style", pointStyleInfo(), field<P, std::uint32_t>(&P::Style)),
                                    prop::enumeration<P>("MoveStyle", moveStyleInfo(), field<P, int>(&P::Move)),
                                    prop::boolean<P>("Enabled", field<P, bool>(&P::Enabled)),
                                    prop::string<P>("CenterPointName", field<P, QString>(&P::CenterPointName)),
                                    prop::string<P>("ConnectedPointsList", field<P, QString>(&P::ConnectedPointsList)),
                                });
    return info;
}

const ClassInfo& BlockPoint::classInfo() const
{
    return staticClassInfo();
}

void BlockPoint::connect(BlockPoint& other)
{
    // Attaching a point this one already holds does nothing, so connections never lists the same
    // point twice.
    if (other.attachedTo == this)
        return;
    // A point hangs on one snap point at a time, so its previous holder lets go of it first.
    if (other.attachedTo)
        other.attachedTo->disconnect(other);
    connections.push_back(&other);
    other.attachedTo = this;
    updateConnectedPointsList();
}

void BlockPoint::disconnect(BlockPoint& other)
{
    auto it = std::find(connections.begin(), connections.end(), &other);
    // A point not held here leaves both sides and the list untouched.
    if (it == connections.end())
        return;
    connections.erase(it);
    other.attachedTo = nullptr;
    updateConnectedPointsList();
}

void BlockPoint::detachAll()
{
    if (attachedTo)
        attachedTo->disconnect(*this);
    // The held points lose their holder without rewriting this list one by one; the list is
    // rewritten once below, and only if something was dropped.
    for (BlockPoint* p : connections)
        p->attachedTo = nullptr;
    if (!connections.empty()) {
        connections.clear();
        updateConnectedPointsList();
    }
}

void BlockPoint::updateConnectedPointsList()
{
    QStringList entries;
    // Blocks carry no component name, so the block part of an entry stays empty.
    for (const BlockPoint* p : connections)
        entries.append(QStringLiteral("=") + p->Name);
    ConnectedPointsList = entries.join(QLatin1Char(','));
}

void BlockPoint::assign(const BlockPoint& other)
{
    // Run-time state and ConnectedPointsList are not copied, so the copy starts without
    // connections.
    Name = other.Name;
    X = other.X;
    Y = other.Y;
    Kind = other.Kind;
    Style = other.Style;
    Move = other.Move;
    CenterPointName = other.CenterPointName;
    Align = other.Align;
    Enabled = other.Enabled;
}

BlockPoints::~BlockPoints()
{
    clear();
}

BlockPoint& BlockPoints::add(PointKind kind, double x, double y, PointAlign align, const QString& name)
{
    auto point = std::make_unique<BlockPoint>();
    point->owner = m_owner;
    point->Kind = kind;
    point->X = x;
    point->Y = y;
    point->Align = align;
    // The counter advances only for unnamed points, and clear does not reset it. The first two
    // unnamed points get BlockPoint1 and BlockPoint2.
    point->Name = name.isEmpty() ? QStringLiteral("BlockPoint%1").arg(m_nextNumber++) : name;
    m_points.push_back(std::move(point));
    return *m_points.back();
}

BlockPoint& BlockPoints::addItem()
{
    auto point = std::make_unique<BlockPoint>();
    point->owner = m_owner;
    m_points.push_back(std::move(point));
    return *m_points.back();
}

void BlockPoints::clear()
{
    // Each point is detached before it is destroyed, so no point of another block keeps a pointer
    // to a freed one.
    for (auto& p : m_points)
        p->detachAll();
    m_points.clear();
}

BlockPoint* BlockPoints::find(const QString& name) const
{
    for (const auto& p : m_points)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

BlockPoint* BlockPoints::findKind(PointKind kind) const
{
    // The search runs from the back, so the last point of a kind wins.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        if ((*it)->Kind == kind)
            return it->get();
    return nullptr;
}

} // namespace kalvora
