/*
 * Implements combo boxes that pick one style value each. Every entry is drawn by a delegate that
 * calls the box's own `drawEntry`, and the closed box draws the current entry's sample in its
 * frame instead of text. Linked to an editor through `setEditor`, a box registers a focus
 * listener: each focus change calls `updateFrom` to show the focused block's value. A user's pick
 * arrives through `activated` at `choose`, which saves undo, calls the subclass's `writeTo` and
 * repaints the block. Subclasses supply only the entry list, `updateFrom`, `writeTo` and
 * `drawEntry`.
 */
#include "surface/pickers/StyleBoxes.h"

#include "model/document/Block.h"
#include "surface/BlockEditor.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace kalvora {

namespace {

// The fixed height of every popup row, returned by `sizeHint` whatever the style suggests.
constexpr int EntryHeight = 20;

// Hands the drawing of each list entry to its box.
class SampleDelegate : public QStyledItemDelegate {
public:
    // Parented to the box, so it is deleted with it.
    explicit SampleDelegate(TbeCustomBox* box) : QStyledItemDelegate(box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A focused row is drawn highlighted too. Save and restore keep the samples' pen and
        // render-hint changes (the cap sample turns on antialiasing) from leaking into later rows.
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const pickers::SampleCell cell{option.rect, index.row(), selected, option.palette};
        painter->save();
        pickers::drawSampleBackground(*painter, cell);
        m_box->drawEntry(*painter, cell);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight};
    }

private:
    TbeCustomBox* m_box;
};

UnitType unitOf(const TBlockEditor* editor)
{
    // Without an editor, widths are converted as millimetres.
    return editor ? editor->unitType() : UnitType::Millimeter;
}

} // namespace

TbeCustomBox::TbeCustomBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SampleDelegate(this));
    setMinimumWidth(110);
    setMaxVisibleItems(20);
    // `activated` fires only on a user's choice, not on `setCurrentIndex`. Showing a block's value
    // in `updateFrom` therefore never writes it back.
    connect(this, &QComboBox::activated, this, &TbeCustomBox::choose);
}

TbeCustomBox::~TbeCustomBox()
{
    // Unregisters, so the editor never calls a lambda that captures a destroyed box; the
    // `QPointer` is null if the editor went first.
    if (m_editor)
        m_editor->RemoveFocusListener(this);
}

TBlockEditor* TbeCustomBox::Editor() const
{
    return m_editor;
}

void TbeCustomBox::setEditor(TBlockEditor* editor)
{
    // The old editor is left first, so calling this again with the same editor does not register
    // twice.
    if (m_editor)
        m_editor->RemoveFocusListener(this);
    m_editor = editor;
    if (editor) {
        // The box itself is the key `RemoveFocusListener` uses later. A null focus leaves the last
        // shown value.
        editor->AddFocusListener(
            [this](Block* focused) {
                if (focused)
                    updateFrom(*focused);
            },
            this);
    }
}

void TbeCustomBox::fillEntries(const QStringList& entries)
{
    clear();
    addItems(entries);
    // No entry is chosen until `updateFrom` or a `setValue` sets one.
    setCurrentIndex(-1);
}

// The closed box shows the chosen entry's sample in its frame.
void TbeCustomBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With the text cleared, the style draws only the frame and arrow; the sample is then drawn
    // clipped to the edit field. Index -1 leaves the frame empty.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(field);
    drawEntry(painter, {field, currentIndex(), false, palette()});
}

// A choice goes into the focused block alone, as one undoable step; the keyboard returns to the
// editor.
void TbeCustomBox::choose(int entry)
{
    // An unlinked box only keeps the index, which a dialog reads back through `value()`.
    if (!m_editor)
        return;
    Block* focused = m_editor->FocusedBlock();
    if (!focused)
        return;
    // Undo is saved before the write, so undoing restores the style from before the choice.
    m_editor->SaveUndo();
    writeTo(*focused, entry);
    focused->Invalidate();
    m_editor->setFocus();
}

TbeStrokeWidthBox::TbeStrokeWidthBox(QWidget* parent) : TbeCustomBox(parent)
{
    fillEntries(pickers::widthEntries());
}

void TbeStrokeWidthBox::updateFrom(const Block& block)
{
    // The stored width is in the editor's unit and is turned into points to match an entry. With
    // unit Pt, a width of 1.5 formats as "1.50" and selects entry 5; unlisted widths clear the
    // box.
    const double points = ConvertLength(unitOf(Editor()), UnitType::Pt, block.Stroke.Width);
    setCurrentIndex(pickers::widthEntryOfPoints(points).value_or(-1));
}

void TbeStrokeWidthBox::writeTo(Block& block, int entry) const
{
    pickers::applyWidth(block.Stroke, entry, unitOf(Editor()));
}

void TbeStrokeWidthBox::drawEntry(QPainter& painter, const pickers::SampleCell& cell) const
{
    pickers::drawWidthSample(painter, cell);
}

TbeStrokeCapBox::TbeStrokeCapBox(QWidget* parent) : TbeCustomBox(parent)
{
    fillEntries(pickers::capEntries());
}

void TbeStrokeCapBox::updateFrom(const Block& block)
{
    setValue(block.Stroke.Cap);
}

void TbeStrokeCapBox::writeTo(Block& block, int entry) const
{
    // The entry index is the cap value itself, as in `capEntries`.
    block.Stroke.Cap = LineCapType(entry);
}

void TbeStrokeCapBox::drawEntry(QPainter& painter, const pickers::SampleCell& cell) const
{
    pickers::drawCapSample(painter, cell);
}

TbeStrokePatternBox::TbeStrokePatternBox(QWidget* parent) : TbeCustomBox(parent)
{
    fillEntries(pickers::patternEntries());
}

void TbeStrokePatternBox::updateFrom(const Block& block)
{
    setValue(block.Stroke.Pattern);
}

void TbeStrokePatternBox::writeTo(Block& block, int entry) const
{
    // The entry index is the pattern value itself.
    block.Stroke.Pattern = LinePatternType(entry);
}

void TbeStrokePatternBox::drawEntry(QPainter& painter, const pickers::SampleCell& cell) const
{
    pickers::drawPatternSample(painter, cell);
}

TbeAlphaBox::TbeAlphaBox(QWidget* parent) : TbeCustomBox(parent)
{
    fillEntries(pickers::alphaEntries());
}

void TbeAlphaBox::drawEntry(QPainter& painter, const pickers::SampleCell& cell) const
{
    pickers::drawAlphaSample(painter, cell);
}

void TbeStrokeAlphaBox::updateFrom(const Block& block)
{
    // Alphas between the 10 % steps show no entry.
    setValue(block.Stroke.Alpha);
}

void TbeStrokeAlphaBox::writeTo(Block& block, int entry) const
{
    pickers::applyStrokeAlpha(block.Stroke, pickers::alphaOfEntry(entry));
}

void TbeFillAlphaBox::updateFrom(const Block& block)
{
    setValue(block.Fill.Alpha);
}

void TbeFillAlphaBox::writeTo(Block& block, int entry) const
{
    pickers::applyFillAlpha(block.Fill, pickers::alphaOfEntry(entry));
}

TbeFillStyleBox::TbeFillStyleBox(QWidget* parent) : TbeCustomBox(parent)
{
    QStringList entries{QStringLiteral("None"), QStringLiteral("Solid")};
    // The names come in pattern order, so entry 2 + i is pattern i, as `fillChoiceOf` expects.
    for (int pattern = 0; pattern < FillPatternCount; ++pattern)
        entries << QString::fromLatin1(fillPatternTypeInfo().name(pattern));
    // The angle order must match the `gradientAngles` array in `fillChoiceOf`.
    for (const char* angle : {"0", "90", "45", "135"})
        entries << QStringLiteral("Gradyan ") + QLatin1String(angle);
    fillEntries(entries);
}

void TbeFillStyleBox::updateFrom(const Block& block)
{
    // The current index is passed in, so a fill that no entry stands for keeps what the box
    // already shows.
    setCurrentIndex(pickers::fillEntryOf(block.Fill, currentIndex()));
}

void TbeFillStyleBox::writeTo(Block& block, int entry) const
{
    pickers::applyFillChoice(block.Fill, pickers::fillChoiceOf(entry));
}

void TbeFillStyleBox::drawEntry(QPainter& painter, const pickers::SampleCell& cell) const
{
    pickers::drawFillSample(painter, cell);
}

} // namespace kalvora
