/*
 * Implements the base block of a label design. It covers construction with the standard grips and
 * a caption text child, the table of persisted properties, the owned child tree, flag, snap and
 * edit-mode propagation, deep copying, and reactions to notifications. Notify sends a notification
 * up to the Root, which dispatches it, and HandleNotification is where each block reacts. Once a
 * design has been read, loaded drops the caption the constructor created, because the file carries
 * its own.
 */
#include "model/document/Block.h"

#include "model/document/PropertyBuilders.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/document/ViewMetrics.h"

#include <cmath>

#include <array>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& formatSekliInfo()
{
    // The names listed here, in order, are the enumeration's texts.
    static constexpr std::array names{"fmMetin"sv, "fmSayi"sv, "FmTarih"sv};
    // A function-local static, so it is built once and every call returns the same object.
    static const EnumInfo info{"TFormatSekli", names};
    return info;
}

Block::Block(BlockOptions options)
{
    // The default stroke is 0.01 document units wide.
    Stroke.Width = 0.01;
    if (options.standardPoints)
        addStandardPoints();
    if (options.caption) {
        auto text = std::make_unique<TextBlock>();
        text->Grouped = true;
        text->Locked = true;
        text->TextAlign = TextAlignType::TextAlignNear;
        text->VerticalTextAlign = TextAlignType::TextAlignNear;
        // The caption copies the format settings the block has at construction time.
        text->FormatSekli = FormatSekli;
        text->GFormat = GFormat;
        // The parent is set directly rather than through AddBlock, so no flags, snap or edit mode
        // are passed down to the caption.
        text->m_parent = this;
        // Remembered so that loaded() can recognise this caption and drop it.
        m_constructorCaption = text.get();
        m_children.push_back(std::move(text));
    }
}

Block::~Block()
{
    // Iterates a separate vector of point pointers rather than Points itself while each point
    // detaches.
    for (BlockPoint* p : [this] {
             std::vector<BlockPoint*> all;
             for (const auto& point : Points)
                 all.push_back(point.get());
             return all;
         }())
        p->detachAll();
}

void Block::addStandardPoints()
{
    using K = PointKind;
    // Coordinates are fractions of width and height. For example, (0.5, 0) is the middle of the
    // top edge.
    Points.add(K::pkLeftTop, 0, 0, PointAlign::paScale, QStringLiteral("lefttop"));
    Points.add(K::pkTop, 0.5, 0, PointAlign::paScale, QStringLiteral("top"));
    Points.add(K::pkRightTop, 1, 0, PointAlign::paScale, QStringLiteral("righttop"));
    Points.add(K::pkRight, 1, 0.5, PointAlign::paScale, QStringLiteral("right"));
    Points.add(K::pkRightBottom, 1, 1, PointAlign::paScale, QStringLiteral("rightbottom"));
    Points.add(K::pkBottom, 0.5, 1, PointAlign::paScale, QStringLiteral("bottom"));
    Points.add(K::pkLeftBottom, 0, 1, PointAlign::paScale, QStringLiteral("leftbottom"));
    Points.add(K::pkLeft, 0, 0.5, PointAlign::paScale, QStringLiteral("left"));
    // The rotate corner grips get no name, so point(name) cannot find them.
    Points.add(K::pkRotateLeftTop, 0, 0);
    Points.add(K::pkRotateRightTop, 1, 0);
    Points.add(K::pkRotateRightBottom, 1, 1);
    Points.add(K::pkRotateLeftBottom, 0, 1);
    // Sits above the top edge, at −0.2 of the height.
    Points.add(K::pkRotate, 0.5, -0.2, PointAlign::paTop, QStringLiteral("rotate"));
    Points.add(K::pkRotateCenter, 0.5, 0.5, PointAlign::paScale, QStringLiteral("rotatecenter"));
}

void Block::addCommonSnapPoints()
{
    using K = PointKind;
    // Snap points at the four edge midpoints, plus a block snap point at the centre.
    Points.add(K::pkSnapPoint, 0, 0.5);
    Points.add(K::pkSnapPoint, 0.5, 0);
    Points.add(K::pkSnapPoint, 1, 0.5);
    Points.add(K::pkSnapPoint, 0.5, 1);
    Points.add(K::pkBlockSnapPoint, 0.5, 0.5);
}

QString Block::className() const
{
    const std::string_view n = classInfo().name;
    // The size is passed, so the class name need not end in a NUL.
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

const ClassInfo& Block::staticClassInfo()
{
    using B = Block;
    // The collection property is built by hand, with lambdas that cast the Persistent back to a
    // Block. It is rebuilt on every call, but only the first call's copy enters the static table.
    PropertyInfo points;
    points.name = "Points";
    points.type = PropType::Collection;
    points.objectClass = &BlockPoint::staticClassInfo();
    points.itemCount = [](const Persistent& o) { return static_cast<const B&>(o).Points.count(); };
    points.item = [](const Persistent& o, int i) -> const Persistent& { return static_cast<const B&>(o).Points[i]; };
    points.clearItems = [](Persistent& o) { static_cast<B&>(o).Points.clear(); };
    points.addItem = [](Persistent& o) -> Persistent& { return static_cast<B&>(o).Points.addItem(); };

    // A property marked UnlessDefault is not written when it equals the value given. EkranVeri's
    // default of true matches its member initialiser.
    static const ClassInfo info(
        "Block", nullptr,
        {
            prop::integer<B>("Tag", field<B, std::int64_t>(&B::Tag), WriteWhen::UnlessDefault, 0),
            prop::enumeration<B>("Align", blockAlignInfo(), field<B, int>(&B::Align)),
            prop::string<B>("BlockName", access<B, QString>(&B::BlockName, &B::setBlockName)),
            prop::boolean<B>("Grouped", field<B, bool>(&B::Grouped)),
            prop::boolean<B>("Locked", field<B, bool>(&B::Locked)),
            prop::object<B>("Fill", FillStyle::staticClassInfo(), &B::Fill),
            prop::object<B>("Stroke", StrokeStyle::staticClassInfo(), &B::Stroke),
            points,
            prop::real<B>("Angle", access<B, double>(&B::Angle, &B::setAngle)),
            prop::real<B>("Left", access<B, double>(&B::Left, &B::setLeft)),
            prop::real<B>("Top", access<B, double>(&B::Top, &B::setTop)),
            prop::real<B>("Width", access<B, double>(&B::Width, &B::setWidth)),
            prop::real<B>("Height", access<B, double>(&B::Height, &B::setHeight)),
            prop::integer<B>("Data", field<B, std::int64_t>(&B::Data)),
            prop::boolean<B>("EkranVeri", field<B, bool>(&B::EkranVeri), WriteWhen::UnlessDefault, true),
            prop::boolean<B>("Script", field<B, bool>(&B::Script), WriteWhen::UnlessDefault, false),
            prop::boolean<B>("DataVeri", field<B, bool>(&B::DataVeri), WriteWhen::UnlessDefault, false),
            prop::string<B>("EkranVeriText", field<B, QString>(&B::EkranVeriText)),
            prop::string<B>("ScriptText", field<B, QString>(&B::ScriptText)),
            prop::string<B>("DataVeriText", field<B, QString>(&B::DataVeriText)),
            prop::enumeration<B>("FormatSekli", formatSekliInfo(), field<B, int>(&B::FormatSekli)),
            prop::string<B>("GFormat", field<B, QString>(&B::GFormat)),
            prop::boolean<B>("Kilitli", field<B, bool>(&B::Kilitli), WriteWhen::UnlessDefault, false),
        },
        constructBlock<Block>);
    return info;
}

const ClassInfo& Block::classInfo() const
{
    return staticClassInfo();
}

// ---- tree

void Block::AddBlock(std::unique_ptr<Block> child)
{
    // A null child is ignored.
    if (!child)
        return;
    // The child takes the parent's Editable bit, snap and edit mode. setFlagWord passes the
    // Editable bit on down to the child's own subtree.
    if (isEditable())
        child->setFlagWord(child->FlagWord() | BlockFlag::Editable);
    child->setSnap(m_snap);
    child->setEditMode(m_editMode);
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

std::unique_ptr<Block> Block::RemoveBlock(Block* child)
{
    // Linear search. When the child is not found, the tree is unchanged and null is returned;
    // otherwise the caller takes ownership.
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<Block> owned = std::move(*it);
            m_children.erase(it);
            owned->m_parent = nullptr;
            return owned;
        }
    }
    return nullptr;
}

Root* Block::rootBlock()
{
    Block* b = this;
    while (b->m_parent)
        b = b->m_parent;
    // Null when the topmost ancestor is not a Root, for example for a block that was removed from
    // its tree.
    return dynamic_cast<Root*>(b);
}

TextBlock* Block::caption()
{
    // The non-const overload reuses the const lookup.
    return const_cast<TextBlock*>(std::as_const(*this).caption());
}

const TextBlock* Block::caption() const
{
    if (auto* self = dynamic_cast<const TextBlock*>(this))
        return self;
    if (m_children.empty())
        return nullptr;
    // Only the first child is checked.
    return dynamic_cast<const TextBlock*>(m_children.front().get());
}

QString Block::captionText() const
{
    const TextBlock* c = caption();
    return c ? c->Text : QString();
}

void Block::setCaptionText(const QString& text)
{
    // Does nothing when there is no caption.
    if (TextBlock* c = caption())
        c->Text = text;
}

// ---- flags and modes

void Block::setFlagWord(std::uint16_t flags)
{
    m_flags = flags;
    const bool editable = flags & BlockFlag::Editable;
    for (auto& c : m_children) {
        // The Editable bit is forced to match the parent down the whole subtree; the child's other
        // bits are kept.
        const std::uint16_t f = editable ? (c->m_flags | BlockFlag::Editable) : (c->m_flags & ~BlockFlag::Editable);
        c->setFlagWord(f);
    }
}

void Block::addFlags(std::uint16_t bits)
{
    // Unlike setFlagWord, this reaches direct children only.
    m_flags |= bits;
    for (auto& c : m_children)
        c->m_flags |= bits;
}

void Block::removeFlags(std::uint16_t bits)
{
    m_flags &= ~bits;
    for (auto& c : m_children)
        c->m_flags &= ~bits;
}

void Block::setSnap(bool on)
{
    m_snap = on;
    for (auto& c : m_children)
        c->setSnap(on);
}

double Block::snap(double v) const
{
    // Returns the value unchanged when snapping is off or the step is not positive.
    if (!m_snap || SnapStep <= 0)
        return v;
    // For example, step 0.5 and v 1.3 give 2.6, which rounds to 3, so the result is 1.5.
    return std::nearbyint(v / SnapStep) * SnapStep;
}

// ---- copying

std::unique_ptr<Block> Block::CreateBlock() const
{
    return classInfo().create ? classInfo().create() : nullptr;
}

void Block::AssignBlock(const Block& source)
{
    // Geometry is copied straight into the fields, with no setters and no repaint.
    Stroke.assign(source.Stroke);
    Fill.assign(source.Fill);
    m_left = source.m_left;
    m_top = source.m_top;
    m_width = source.m_width;
    m_height = source.m_height;
    // Each side's caption is taken as its first child when that child is a text block.
    TextBlock* mine = dynamic_cast<TextBlock*>(m_children.empty() ? nullptr : m_children.front().get());
    const TextBlock* theirs =
        dynamic_cast<const TextBlock*>(source.m_children.empty() ? nullptr : source.m_children.front().get());
    if (mine && theirs && mine != this)
        mine->AssignBlock(*theirs);
    for (const auto& c : source.m_children) {
        // Text children are skipped here, because the caption was handled above.
        if (dynamic_cast<const TextBlock*>(c.get()))
            continue;
        std::unique_ptr<Block> copy = c->CreateBlock();
        Block* raw = copy.get();
        // AddBlock runs before AssignBlock, so the copy takes this block's flags, snap and edit
        // mode.
        AddBlock(std::move(copy));
        raw->AssignBlock(*c);
        raw->Grouped = true;
    }
    // Points are replaced outright.
    Points.clear();
    for (const auto& p : source.Points) {
        BlockPoint& q = Points.addItem();
        q.assign(*p);
    }
    // Centres are resolved by name only after every point has been copied, so a centre may name a
    // later point. An empty name leaves no centre.
    for (const auto& p : Points)
        p->centre = p->CenterPointName.isEmpty() ? nullptr : Points.find(p->CenterPointName);
}

void Block::loaded()
{
    // Drops the constructor's caption only if it is still the first child and still locked.
    // Erasing it destroys it. In every case, the pointer is forgotten.
    if (!m_children.empty() && m_children.front().get() == m_constructorCaption && m_constructorCaption->Locked)
        m_children.erase(m_children.begin());
    m_constructorCaption = nullptr;
}

// ---- notifications

void Block::Notify(Notification& n)
{
    // Without a Root, the notification goes nowhere.
    if (Root* root = rootBlock())
        root->dispatch(n);
}

void Block::HandleNotification(Notification& n)
{
    using C = NotifyCode;
    switch (n.code) {
    case C::Unselect:
        // The sender keeps its selection, and grouped blocks are left alone.
        if (this != n.sender && !Grouped && (m_flags & (BlockFlag::Focused | BlockFlag::Selected))) {
            m_flags &= ~(BlockFlag::Focused | BlockFlag::Selected);
            Invalidate();
        }
        break;
    case C::Demote:
        if (isFocused() && !Grouped) {
            // A focused block becomes merely selected.
            m_flags = std::uint16_t((m_flags & ~BlockFlag::Focused) | BlockFlag::Selected);
            Invalidate();
        }
        break;
    case C::QueryFocused:
        if (isFocused() && !Grouped) {
            n.found = this;
            n.answered = true;
        }
        break;
    case C::FindByName:
        // Case-insensitive match. BlockName falls back to the class name when no name was set.
        if (BlockName().compare(n.text, Qt::CaseInsensitive) == 0) {
            n.found = this;
            n.answered = true;
        }
        break;
    case C::RubberBandSelect:
        // Only blocks that have a parent, are not grouped and lie wholly inside the rectangle
        // qualify. Demote is sent first, so the previously focused block drops to selected before
        // this one takes focus.
        if (m_parent && !Grouped && n.rect.contains(GetBounds())) {
            Notification demote(C::Demote, this);
            Notify(demote);
            m_flags |= BlockFlag::Focused;
            Invalidate();
        }
        break;
    case C::DrawSelections:
        if (!Grouped && hasFlag(BlockFlag::Selected) && n.painter)
            DrawSelection(*n.painter);
        break;
    case C::MoveSelected:
        if (this != n.sender && !Grouped && isSelected())
            SetBounds(snap(m_left + n.delta.x()), snap(m_top + n.delta.y()), m_width, m_height, m_angle, true);
        break;
    case C::AfterLoad:
        // After loading, point centres are resolved by name and each point's position is saved.
        for (const auto& p : Points) {
            p->centre = p->CenterPointName.isEmpty() ? nullptr : Points.find(p->CenterPointName);
            p->savedX = float(p->X);
            p->savedY = float(p->Y);
        }
        // The centre is not in the file: it follows the point that carries it.
        if (const BlockPoint* rc = point(QStringLiteral("rotatecenter")))
            setRotationCentre(rc->pos());
        break;
    case C::SnapDragOver:
    case C::SnapDrop:
    case C::SnapTakeOff: handleSnapNotification(n); break;
    case C::CollectSelected:
        if (isSelected())
            n.blocks.push_back(this);
        break;
    default: break;
    }
}

void Block::Invalidate()
{
    Invalidate(GetPaintBounds());
}

void Block::Invalidate(const QRectF& oldWorldRect)
{
    // The repaint area grows by the larger of the stroke width and 12 × PixelSize, covering the
    // outline and grips drawn outside the bounds. For example, stroke 0.01 and PixelSize 0.1 give
    // a margin of 1.2.
    const double grow = std::max(Stroke.Width, 12.0 * PixelSize);
    Notification n(NotifyCode::RepaintRect, this);
    n.rect = oldWorldRect.adjusted(-grow, -grow, grow, grow);
    Notify(n);
}

Block* Block::focusedBlock()
{
    // Returns whatever `found` holds after dispatch, which is set by the focused, ungrouped block
    // that answers.
    Notification n(NotifyCode::QueryFocused, this);
    Notify(n);
    return n.found;
}

double Block::pointX(const QString& name) const
{
    const BlockPoint* p = point(name);
    // Returns 0 when no point has that name.
    return p ? p->X : 0;
}

double Block::pointY(const QString& name) const
{
    const BlockPoint* p = point(name);
    return p ? p->Y : 0;
}

} // namespace kalvora
