/*
 * Adds the text and style controls to two toolbars the window already holds, and connects them so
 * each edit goes to the editor's focused block, or to that block's caption text block, through
 * changeBlock or changeCaption. Those two helpers save an undo step before the change, invalidate
 * what changed and call refresh. refresh runs on every focus, selection, history and insert signal
 * from the editor, and it enables the controls and copies the focused block's values back into
 * them. The StyleToolbars object is parented to the window and keeps references to the editor and
 * to widgets the toolbars own.
 */
#include "designer/mainwindow/StyleToolbars.h"

#include "designer/dialogs/ExtraPropertiesDialog.h"
#include "model/document/Block.h"
#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "surface/BlockEditor.h"
#include "surface/pickers/ColorButton.h"
#include "surface/pickers/FontList.h"
#include "surface/pickers/StyleBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolBar>

namespace kalvora::app {

namespace {

// The order matches m_styles: bold, italic, underline, strikeout.
constexpr TextFontStyle ToggleStyles[4] = {TextFontStyleBold, TextFontStyleItalic, TextFontStyleUnderline,
                                           TextFontStyleStrikeout};
// One index serves both axes, so index 0 means left for the horizontal group and top for the
// vertical group.
constexpr TextAlignType AlignOrder[3] = {TextAlignType::TextAlignNear, TextAlignType::TextAlignCenter,
                                         TextAlignType::TextAlignFar};

QIcon letterIcon(const QString& symbol)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
    return QIcon(pixmap);
}

QToolBar& toolbarNamed(QMainWindow& window, const char* name)
{
    // This requires the window to already hold a toolbar with this object name, because the
    // pointer is dereferenced without a check.
    return *window.findChild<QToolBar*>(QString::fromLatin1(name));
}

} // namespace

StyleToolbars::StyleToolbars(QMainWindow& window, TBlockEditor& editor) : QObject(&window), m_editor(editor)
{
    buildTextBar(toolbarNamed(window, "yaziBar"));
    buildStyleBar(toolbarNamed(window, "stilBar"));
    for (auto signal :
         {&TBlockEditor::blockChangeFocus, &TBlockEditor::selectionChanged, &TBlockEditor::historyChanged})
        connect(&editor, signal, this, &StyleToolbars::refresh);
    connect(&editor, &TBlockEditor::blockNewInsert, this, &StyleToolbars::refresh);
    // This first call sets the controls' enabled state and values before any editor signal
    // arrives.
    refresh();
}

QAction* StyleToolbars::addToggle(QToolBar& bar, QAction* before, const QString& text, const QString& symbol)
{
    auto* action = new QAction(letterIcon(symbol), text, &bar);
    action->setCheckable(true);
    bar.insertAction(before, action);
    // Text actions are collected so that refreshText can enable them only when a caption exists.
    m_textActions << action;
    return action;
}

void StyleToolbars::buildTextBar(QToolBar& bar)
{
    QAction* before = bar.actions().value(0); // the quarter turns stay last
    m_fonts = new TGdiplusFontList(&bar);
    m_fonts->setAccessibleName(QStringLiteral("Yazı Tipi"));
    // When the bar has no actions, before is null and insertWidget appends at the end.
    bar.insertWidget(before, m_fonts);
    connect(m_fonts, &QComboBox::textActivated, this,
            [this](const QString& family) { changeCaption([&](TextBlock& t) { t.FontFamily = family; }); });
    m_size = new QComboBox(&bar);
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_size->addItem(QString::number(size));
    m_size->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_size));
    m_size->setToolTip(QStringLiteral("Yazı Boyu (mm)"));
    m_size->setAccessibleName(QStringLiteral("Yazı Boyu (mm)"));
    bar.insertWidget(before, m_size);
    connect(m_size, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        // Empty text fails the conversion and leaves the caption unchanged.
        const double size = text.toDouble(&ok);
        if (ok)
            changeCaption([size](TextBlock& t) { t.FontSize = size; });
    });
    const char* styles[4][2] = {
        {"Koyu (Bold)", "B"}, {"Yatay (Italic)", "I"}, {"Altı Çizili (Underline)", "U"}, {"Üstü Çizili", "S"}};
    for (int i = 0; i < 4; ++i) {
        m_styles[i] = addToggle(bar, before, QString::fromUtf8(styles[i][0]), QString::fromUtf8(styles[i][1]));
        // Each toggle rebuilds the whole style from all four buttons rather than flipping one bit.
        connect(m_styles[i], &QAction::triggered, this, &StyleToolbars::writeFontStyle);
    }
    bar.insertSeparator(before);
    const char* horizontal[3][2] = {{"Sola Daya", "⇤"}, {"Ortala", "↔"}, {"Sağa Daya", "⇥"}};
    const char* vertical[3][2] = {{"Yukarı Daya", "⤒"}, {"Ortala", "↕"}, {"Alta Daya", "⤓"}};
    // QActionGroup is exclusive by default, so only one alignment per axis stays checked.
    auto* horizontalGroup = new QActionGroup(&bar);
    auto* verticalGroup = new QActionGroup(&bar);
    for (int i = 0; i < 3; ++i) {
        m_align[i] = addToggle(bar, before, QString::fromUtf8(horizontal[i][0]), QString::fromUtf8(horizontal[i][1]));
        horizontalGroup->addAction(m_align[i]);
        connect(m_align[i], &QAction::triggered, this,
                [this, i] { changeCaption([i](TextBlock& t) { t.TextAlign = AlignOrder[i]; }); });
    }
    for (int i = 0; i < 3; ++i) {
        m_vertical[i] = addToggle(bar, before, QString::fromUtf8(vertical[i][0]), QString::fromUtf8(vertical[i][1]));
        verticalGroup->addAction(m_vertical[i]);
        connect(m_vertical[i], &QAction::triggered, this,
                [this, i] { changeCaption([i](TextBlock& t) { t.VerticalTextAlign = AlignOrder[i]; }); });
    }
    bar.insertSeparator(before);
    buildColorButtons(bar, before);
    m_textControls = {m_fonts, m_size};
}

// Outline and fill keep the style's own opacity; gradient, pattern and text colours are opaque.
void StyleToolbars::buildColorButtons(QToolBar& bar, QAction* before)
{
    const char* captions[5] = {"cerceve", "Zemin Renk", "Gradyan Renk", "Dolgu Renek", "Yazı Rengi"};
    // Buttons 0 to 3 write to the block itself; button 4, the text colour, writes to the caption
    // and is wired in the else branch.
    const std::function<void(Block&, const QColor&)> writers[4] = {
        [](Block& b, const QColor& c) { b.Stroke.Color = storedColorOf(c, b.Stroke.Alpha); },
        [](Block& b, const QColor& c) { b.Fill.Color = storedColorOf(c, b.Fill.Alpha); },
        [](Block& b, const QColor& c) { b.Fill.GradientColor = storedColorOf(c, 255); },
        [](Block& b, const QColor& c) { b.Fill.PatternColor = storedColorOf(c, 255); },
    };
    for (int i = 0; i < 5; ++i) {
        m_colors[i] = new ColorButton(QString::fromUtf8(captions[i]), &bar);
        bar.insertWidget(before, m_colors[i]);
        if (i < 4) {
            connect(m_colors[i], &ColorButton::colorChosen, this,
                    [this, w = writers[i]](const QColor& c) { changeBlock([&](Block& b) { w(b, c); }); });
            m_blockControls << m_colors[i];
        } else {
            connect(m_colors[i], &ColorButton::colorChosen, this, [this](const QColor& c) {
                changeCaption([&](TextBlock& t) { t.Fill.Color = storedColorOf(c, 255); });
            });
            m_textControls << m_colors[i];
        }
        // A click, as opposed to a colour choice, opens the extra properties dialog for the
        // focused block, or for its caption when the text colour button is clicked.
        connect(m_colors[i], &QToolButton::clicked, this, [this, i] {
            Block* focused = m_editor.FocusedBlock();
            Block* target = focused && i == 4 ? focused->caption() : focused;
            if (target)
                openExtraProperties(*target);
        });
    }
    m_gradientFill = new QAction(letterIcon(QStringLiteral("◩")), QStringLiteral("Gradyan Dolgu"), &bar);
    bar.insertAction(before, m_gradientFill);
    connect(m_gradientFill, &QAction::triggered, this, [this] {
        // With repaint false the block is not invalidated, but an undo step is still saved and
        // refresh still runs.
        changeBlock(
            [](Block& b) {
                b.Fill.GradientColor = 0xFFFF0000;
                b.Fill.PatternColor = 0xFFFFFF00;
                b.Fill.GradientAngle = 45;
            },
            false);
    });
    m_pointEdit = new QAction(letterIcon(QStringLiteral("⋰")), QStringLiteral("Noktaları Düzenle"), &bar);
    m_pointEdit->setCheckable(true);
    bar.insertAction(before, m_pointEdit);
    connect(m_pointEdit, &QAction::triggered, this, [this](bool on) {
        // Unchecking returns the editor to resize mode.
        m_editor.setBlockEditMode(on ? TBlockEditMode::bemSegment : TBlockEditMode::bemResize);
    });
    bar.insertSeparator(before);
}

void StyleToolbars::buildStyleBar(QToolBar& bar)
{
    const std::pair<TbeCustomBox*, const char*> pickers[] = {
        {new TbeStrokeWidthBox(&bar), "Çizgi Kalınlığı"}, {new TbeStrokeCapBox(&bar), "Çizgi Uçları"},
        {new TbeStrokePatternBox(&bar), "Çizgi Deseni"},  {new TbeStrokeAlphaBox(&bar), "Çizgi Saydamlığı"},
        {new TbeFillAlphaBox(&bar), "Dolgu Saydamlığı"},  {new TbeFillStyleBox(&bar), "Dolgu Stili"}};
    for (const auto& [box, caption] : pickers) {
        box->setAccessibleName(QString::fromUtf8(caption));
        box->setToolTip(QString::fromUtf8(caption));
        // Each picker gets the editor here, and refresh later fills it through updateFrom.
        box->setEditor(&m_editor);
        bar.addWidget(box);
        m_pickers << box;
    }
}

// Top 50 pixels below the editor's; left 50 pixels right of the label, kept on the screen.
void StyleToolbars::openExtraProperties(Block& block)
{
    dialogs::Tyeniozellikler dialog(m_editor.window());
    dialog.adjustSize();
    // Without a document the label's width counts as 0, so the dialog is placed relative to the
    // label's origin.
    const double labelWidth = m_editor.document() ? m_editor.document()->Paper().Width : 0;
    // The label's right edge in client coordinates plus 50 gives x, and y is 50 within the editor;
    // both are then mapped to global coordinates.
    QPoint at = m_editor.mapToGlobal(QPoint(m_editor.WorldToClient(labelWidth, 0).x() + 50, 50));
    if (const QScreen* screen = m_editor.screen())
        at.setX(std::min(at.x(), screen->geometry().width() - dialog.width() - 5));
    dialog.move(at);
    // The dialog is handed SaveUndo to call itself; the block is invalidated and the toolbars
    // refreshed only when edit returns true.
    if (dialog.edit(block, [this] { m_editor.SaveUndo(); })) {
        block.Invalidate();
        refresh();
    }
}

void StyleToolbars::changeBlock(const std::function<void(Block&)>& change, bool repaint)
{
    Block* focused = m_editor.FocusedBlock();
    if (!focused)
        return;
    // The undo step is saved before the change so that undo restores the earlier values; nothing
    // is saved when there is no focused block.
    m_editor.SaveUndo();
    change(*focused);
    if (repaint)
        focused->Invalidate();
    refresh();
}

void StyleToolbars::changeCaption(const std::function<void(TextBlock&)>& change)
{
    Block* focused = m_editor.FocusedBlock();
    TextBlock* caption = focused ? focused->caption() : nullptr;
    if (!caption)
        return;
    m_editor.SaveUndo();
    change(*caption);
    caption->Invalidate();
    // Both the caption and the block that owns it are invalidated, so the owner is repainted along
    // with its text.
    focused->Invalidate();
    refresh();
}

void StyleToolbars::writeFontStyle()
{
    // The regular bit is always set; for example, bold and underline checked give the regular,
    // bold and underline bits together.
    std::uint32_t bits = 1u << TextFontStyleRegular;
    for (int i = 0; i < 4; ++i) {
        if (m_styles[i]->isChecked())
            bits |= 1u << ToggleStyles[i];
    }
    changeCaption([bits](TextBlock& t) { t.FontStyle = bits; });
}

void StyleToolbars::refresh()
{
    Block* focused = m_editor.FocusedBlock();
    const TextBlock* caption = focused ? focused->caption() : nullptr;
    for (TbeCustomBox* box : m_pickers) {
        box->setEnabled(focused != nullptr);
        if (focused)
            box->updateFrom(*focused);
    }
    for (QWidget* control : m_blockControls)
        control->setEnabled(focused != nullptr);
    m_gradientFill->setEnabled(focused != nullptr);
    m_pointEdit->setVisible(focused && focused->hasFlag(BlockFlag::HasVertices));
    // The checked state follows the editor's mode even while the action is hidden.
    m_pointEdit->setChecked(m_editor.BlockEditMode() == TBlockEditMode::bemSegment);
    refreshColors(focused);
    refreshText(caption);
}

void StyleToolbars::refreshColors(const Block* block)
{
    // Without a block the colour buttons keep the last colours they showed.
    if (!block)
        return;
    m_colors[0]->setColor(buttonColorOf(block->Stroke.Color));
    m_colors[1]->setColor(buttonColorOf(block->Fill.Color));
    m_colors[2]->setColor(buttonColorOf(block->Fill.GradientColor));
    m_colors[3]->setColor(buttonColorOf(block->Fill.PatternColor));
}

void StyleToolbars::refreshText(const TextBlock* caption)
{
    for (QWidget* control : m_textControls)
        control->setEnabled(caption != nullptr);
    for (QAction* action : m_textActions)
        action->setEnabled(caption != nullptr);
    if (!caption)
        return;
    m_fonts->setFamily(caption->FontFamily);
    // findText returns -1 for a size outside the presets, and setEditText then shows the exact
    // value anyway.
    m_size->setCurrentIndex(m_size->findText(QString::number(caption->FontSize)));
    m_size->setEditText(QString::number(caption->FontSize));
    m_colors[4]->setColor(buttonColorOf(caption->Fill.Color));
    // The combined bold-italic flag checks both the bold and the italic toggles.
    const bool both = caption->hasFontStyle(TextFontStyleBoldItalic);
    for (int i = 0; i < 4; ++i)
        m_styles[i]->setChecked(caption->hasFontStyle(ToggleStyles[i]) || (both && i < 2));
    for (int i = 0; i < 3; ++i) {
        m_align[i]->setChecked(caption->TextAlign == AlignOrder[i]);
        m_vertical[i]->setChecked(caption->VerticalTextAlign == AlignOrder[i]);
    }
}

} // namespace kalvora::app
