#pragma once

#include "model/document/BlockPoint.h"
#include "model/document/FillStyle.h"
#include "model/document/MouseInput.h"
#include "model/document/Notification.h"
#include "model/document/StrokeStyle.h"
#include "model/document/UnitType.h"
#include "script/FormatFieldValue.h"

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;

namespace kalvora {

class PaperOptions;
class Root;
class TextBlock;

using script::TFormatSekli;
const EnumInfo& formatSekliInfo();

enum class TBlockEditMode : std::uint8_t { bemResize, bemRotate, bemSegment, bemResizeAndRotate };

// Bits of a block's flag word.
namespace BlockFlag {
constexpr std::uint16_t Focused = 0x0001;
constexpr std::uint16_t Selected = 0x0002;
constexpr std::uint16_t Captured = 0x0004;
constexpr std::uint16_t Dragging = 0x0008;
constexpr std::uint16_t Editable = 0x0020;
constexpr std::uint16_t Resizable = 0x0040;
constexpr std::uint16_t Rotatable = 0x0080;
constexpr std::uint16_t HasVertices = 0x0100;
constexpr std::uint16_t Snapshot = 0x0200;
constexpr std::uint16_t SelectionBits = Focused | Selected | Captured;
} // namespace BlockFlag

// What a block gets when it is built: the 14 standard points and the caption text child.
struct BlockOptions {
    bool standardPoints = true;
    bool caption = true;
};

// Everything drawn on a label. Owns its children (list order is paint order), its styles and its
// points. Lengths are in the document unit; `Angle` turns clockwise about the block's origin.
class Block : public Persistent {
public:
    explicit Block(BlockOptions options = {});
    ~Block() override;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // Published properties.
    std::int32_t Tag = 0;
    BlockAlign Align = BlockAlign::salScale;
    QString BlockName() const { return m_blockName.isNull() ? className() : m_blockName; }
    void setBlockName(const QString& name) { m_blockName = name.isNull() ? QStringLiteral("") : name; }
    bool Grouped = false;
    bool Locked = false;
    FillStyle Fill;
    StrokeStyle Stroke;
    BlockPoints Points{this};
    double Angle() const { return m_angle; }
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void setAngle(double v);
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    std::uint32_t Data = 0;
    bool EkranVeri = true;
    bool Script = false;
    bool DataVeri = false;
    QString EkranVeriText;
    QString ScriptText;
    QString DataVeriText;
    TFormatSekli FormatSekli = TFormatSekli::fmMetin;
    QString GFormat;
    bool Kilitli = false;

    QString className() const;

    // Tree.
    Block* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Block>>& children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    Block* child(int i) const { return m_children[std::size_t(i)].get(); }
    virtual void AddBlock(std::unique_ptr<Block> child);
    std::unique_ptr<Block> RemoveBlock(Block* child);
    Root* rootBlock();
    // The caption: the first child when it is a text block, or the block itself when it is one.
    TextBlock* caption();
    const TextBlock* caption() const;
    QString captionText() const;
    void setCaptionText(const QString& text);

    // Geometry.
    virtual void SetBounds(double left, double top, double width, double height, double angle, bool notify);
    void FitToPoints();
    void UpdateConnections(bool recurse = false);
    virtual void ConvertUnits(UnitType from, UnitType to);
    QRectF GetBounds() const;              // world
    virtual QRectF GetPaintBounds() const; // world
    virtual bool HitTest(double x, double y) const;
    // Drags a point to an own-coordinate position: resizes, turns or reshapes the block as the
    // point's kind says.
    virtual void MovePoint(BlockPoint& point, double x, double y);
    QPointF RotationCentre() const { return {m_rotationCentre[0], m_rotationCentre[1]}; }
    void setRotationCentre(QPointF p)
    {
        m_rotationCentre[0] = float(p.x());
        m_rotationCentre[1] = float(p.y());
    }

    // Coordinates (all through single-precision transforms).
    QTransform ownToParent() const;
    QTransform ownToWorld() const;
    QPointF parentToOwn(QPointF p) const;
    QPointF ownToParentPoint(QPointF p) const;
    QPointF worldToOwn(QPointF p) const;
    QPointF ownToWorldPoint(QPointF p) const;

    // Points.
    BlockPoint* point(const QString& name) const { return Points.find(name); }
    double pointX(const QString& name) const;
    double pointY(const QString& name) const;
    BlockPoint* pointOfKind(PointKind kind) const { return Points.findKind(kind); }
    // The enabled grip whose hit rectangle holds the own-coordinate position, last point first.
    BlockPoint* gripAt(QPointF own, bool skipSnapPoints = false);

    // Flags and modes.
    std::uint16_t FlagWord() const { return m_flags; }
    void setFlagWord(std::uint16_t flags);
    void addFlags(std::uint16_t bits);
    void removeFlags(std::uint16_t bits);
    bool hasFlag(std::uint16_t bit) const { return (m_flags & bit) != 0; }
    bool isEditable() const { return hasFlag(BlockFlag::Editable); }
    bool isSelected() const { return m_flags & (BlockFlag::Focused | BlockFlag::Selected); }
    bool isFocused() const { return hasFlag(BlockFlag::Focused); }
    bool snapEnabled() const { return m_snap; }
    void setSnap(bool on); // on the whole subtree
    double snap(double v) const;
    TBlockEditMode editMode() const { return m_editMode; }
    // On the whole subtree; an editable block also switches its points on and off for the mode.
    virtual void setEditMode(TBlockEditMode mode);
    bool snapMarkersVisible = true;
    bool loading() const { return m_loading; }
    void setLoading(bool on) { m_loading = on; }

    // Painting.
    PaperOptions* paper() const { return m_paper; }
    void setPaper(PaperOptions* paper) { m_paper = paper; }
    virtual void Paint(QPainter& painter);
    virtual void Draw(QPainter& painter);
    virtual void DrawSelection(QPainter& painter);
    // The box (0, 0, Width, Height) as a path, the outline that Rect and its kin draw.
    QRectF box() const { return {0, 0, m_width, m_height}; }
    QRectF brushBox() const; // from the `lefttop` to the `rightbottom` point

    // Mouse input routed by the Root, in own coordinates.
    virtual void MouseDown(const MouseInput& m);
    virtual void MouseMove(const MouseInput& m);
    virtual void MouseUp(const MouseInput& m);

    // Z-order and grouping.
    void BringToFront();
    void SendToBack();
    bool canUngroup() const;
    void Ungroup();

    // Notifications.
    void Notify(Notification& n);
    virtual void HandleNotification(Notification& n);
    void Invalidate();
    void Invalidate(const QRectF& oldWorldRect);
    Block* focusedBlock();

    // Copying and the virtual constructor (null for a class that has no constructor of its own).
    virtual void AssignBlock(const Block& source);
    std::unique_ptr<Block> CreateBlock() const;

    // After the whole design was read (parents before children): drops the caption the constructor
    // made, since the file carries the block's own.
    virtual void loaded();
    // Called once a block's properties were read, with the paths the file carried.
    virtual void propertiesRead(const std::vector<QByteArray>& paths) {}

    // The object name a design file gave the block ("object Name: Class"); empty as a rule.
    QByteArray objectName;
    QString componentName() const override { return QString::fromUtf8(objectName); }

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

protected:
    void addStandardPoints();
    void addCommonSnapPoints();
    void storeGeometry(double left, double top, double width, double height, double angle);
    void scalePoints(double sx, double sy, double dw, double dh, bool scaleX, bool scaleY);
    void scaleChildren(double sx, double sy);
    virtual void drawSnapMarkers(QPainter& painter);
    void enablePointsFor(TBlockEditMode mode);
    void dragGrip(BlockPoint& grip, QPointF own);
    void dragBlock(QPointF own);
    void hover(QPointF own);
    void setHotPoint(BlockPoint* hot);
    void focusOnDoubleClick();
    void takeUndoOnce();
    // Takes every connectable point of the block off the snap point holding it.
    void releaseConnections();
    void resizeFrom(const BlockPoint& grip, double x, double y);
    void turnTowards(const BlockPoint& grip, double x, double y);
    void moveLineEnd(BlockPoint& end, QPointF to);
    void handleSnapNotification(Notification& n);
    BlockPoint* snapPointUnder(QPointF world);

private:
    friend class Root;
    Block* m_parent = nullptr;
    std::vector<std::unique_ptr<Block>> m_children;
    Block* m_constructorCaption = nullptr;
    QString m_blockName;
    double m_angle = 0;
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
    float m_rotationCentre[2] = {0.5f, 0.5f};
    std::uint16_t m_flags = BlockFlag::Resizable | BlockFlag::Rotatable;
    bool m_snap = false;
    bool m_loading = false;
    TBlockEditMode m_editMode = TBlockEditMode::bemResize;
    PaperOptions* m_paper = nullptr;
    BlockPoint* m_dragPoint = nullptr;
    QPointF m_pressOwn;
    bool m_undoTaken = false; // the gesture under way took its undo snapshot
};

// Rounds an angle to 0.001 degree and drops whole turns, keeping its sign.
double normalizedAngle(double degrees);

// The constructor a block class names in its ClassInfo.
template <class T> std::unique_ptr<Block> constructBlock()
{
    return std::make_unique<T>();
}

} // namespace kalvora
