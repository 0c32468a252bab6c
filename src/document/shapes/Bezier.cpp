#include "document/shapes/Bezier.h"

namespace kalvora {

Bezier::Bezier()
{
    EkranVeriText = BezierTextYazi; // empty: a curve carries no text until one is given
}

const ClassInfo& Bezier::staticClassInfo()
{
    static const ClassInfo info("Bezier", &Block::staticClassInfo(),
                                curvedTextProperties([](Persistent& o) -> CurvedText& {
                                    return static_cast<Bezier&>(o);
                                }));
    return info;
}

const ClassInfo& Bezier::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
