/*
 * Holds one design's unit, paper options, printer device bytes and block tree, and describes them
 * to the persistence layer as four properties. Changing the unit converts the tree and the paper
 * from the old unit before the new one is stored. Painting first pushes the paper's label size and
 * the paper object itself into the Root.
 */
#include "model/document/BlockDocument.h"

#include "model/document/PropertyBuilders.h"
#include "model/document/Windows1254.h"

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& unitTypeInfo()
{
    // A name's position in this list is the integer that the UnitType property reads, and that
    // setUnitType receives through UnitType(v).
    static constexpr std::array names{"Inch"sv, "Pt"sv, "Pixel"sv, "Millimeter"sv, "Centimeter"sv};
    static const EnumInfo info{"UnitType", names};
    return info;
}

BlockDocument::BlockDocument() : m_paper(std::make_unique<PaperOptions>()), m_root(std::make_unique<Root>())
{
    // The paper starts in the document's unit, which is Inch by default.
    m_paper->unit = m_unit;
}

BlockDocument::~BlockDocument()
{
    m_paper.reset();
    m_root.reset();
}

void BlockDocument::setUnitType(UnitType unit)
{
    if (unit == m_unit)
        return;
    // Both conversions need the old unit, so m_unit is changed only after them. Asking for the
    // current unit returns early and converts nothing.
    m_root->ConvertUnits(m_unit, unit);
    m_paper->convertUnits(m_unit, unit);
    m_unit = unit;
}

void BlockDocument::setAl(const QByteArray& bytes)
{
    m_al = bytes;
    // Setting Al also resets the working copy to the same bytes.
    PrinterDevMode = bytes;
}

void BlockDocument::ResetRoot()
{
    m_root = std::make_unique<Root>();
}

void BlockDocument::replaceRoot(std::unique_ptr<Root> root)
{
    // A null root is ignored, so the current tree stays in place.
    if (root)
        m_root = std::move(root);
}

void BlockDocument::PaintDocument(QPainter& painter)
{
    m_root->setLabelSize(m_paper->Width, m_paper->Height);
    m_root->setPaper(m_paper.get());
    m_root->Paint(painter);
}

const ClassInfo& BlockDocument::staticClassInfo()
{
    using D = BlockDocument;
    // Paper is built by hand as an Object property: it exposes the owned PaperOptions for nested
    // reading and writing instead of a scalar value.
    PropertyInfo paper;
    paper.name = "Paper";
    paper.type = PropType::Object;
    paper.objectClass = &PaperOptions::staticClassInfo();
    paper.object = [](Persistent& o) -> Persistent* { return &static_cast<D&>(o).Paper(); };

    // Al is stored as raw bytes but exposed as a string, converted through Windows-1254 in both
    // directions.
    static const ClassInfo info(
        "BlockDocument", nullptr,
        {
            prop::integer<D>("Tag", field<D, std::int64_t>(&D::Tag), WriteWhen::UnlessDefault, 0),
            prop::enumeration<D>("UnitType", unitTypeInfo(),
                                 access<D, int>(&D::unitType, [](D& d, int v) { d.setUnitType(UnitType(v)); })),
            paper,
            prop::string<D>("Al", access<D, QString>([](const D& d) { return windows1254ToUnicode(d.Al()); },
                                                     [](D& d, const QString& s) { d.setAl(unicodeToWindows1254(s)); })),
        });
    return info;
}

const ClassInfo& BlockDocument::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
