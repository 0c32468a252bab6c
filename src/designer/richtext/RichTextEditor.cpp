/*
 * A rich text editor dialog for a ZenginYazi block. Its editor page has a font and size bar and a
 * style bar over a QTextEdit; its position page has the shared position group and a word-wrap box.
 * Toolbar actions build a character or block format and merge it into the selection, or into the
 * word under the cursor. showSelection runs on every cursor or format change and sets the buttons
 * back from the current format. showBlock loads the block's RTF through readRtf, and apply writes
 * the document back through writeRtf along with the wrap flag.
 */
#include "designer/richtext/RichTextEditor.h"

#include "designer/properties/PositionGroup.h"
#include "model/text/ZenginYazi.h"
#include "model/text/rtf/RaisedText.h"
#include "model/text/rtf/RtfReader.h"
#include "model/text/rtf/RtfWriter.h"
#include "surface/pickers/FontList.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace kalvora::richtext {

namespace {

// These are the sizes offered in the size box. Any positive number typed into the box is accepted
// as well.
constexpr int Sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// Indexed in step with m_align: 0 is left, 1 is centre and 2 is right.
constexpr Qt::Alignment Alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
constexpr int OffsetHalfPoints = 4; // 40 twips
constexpr double IndentStep = 10;   // points

} // namespace

TForm5::TForm5(QWidget* parent)
    : PropertyDialog(QStringLiteral("TForm5"), QStringLiteral("Zengin Yazı Editörü"), parent)
{
    tabs()->addTab(buildEditorPage(), QStringLiteral(" Editor "));
    auto* place = new QWidget(this);
    auto* layout = new QVBoxLayout(place);
    m_position = new properties::PositionGroup(place);
    layout->addWidget(m_position);
    m_wrap = new QCheckBox(QStringLiteral("Sözcük Kaydır"), place);
    layout->addWidget(m_wrap);
    layout->addStretch();
    tabs()->addTab(place, QStringLiteral(" Pozisyon "));
    resize(640, 420);
}

QWidget* TForm5::buildEditorPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* fontBar = new QToolBar(page);
    auto* styleBar = new QToolBar(page);
    layout->addWidget(fontBar);
    layout->addWidget(styleBar);
    m_edit = new QTextEdit(page);
    m_edit->setAccessibleName(QStringLiteral("Zengin Yazı"));
    layout->addWidget(m_edit);
    buildFontBar(*fontBar);
    buildStyleBar(*styleBar);
    page->addActions({m_bold, m_italic, m_underline}); // their shortcuts work from the text
    // Both signals are needed, because alignment and list state can change as the cursor moves
    // even when the character format does not.
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &TForm5::showSelection);
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &TForm5::showSelection);
    return page;
}

QAction* TForm5::toggle(QToolBar& bar, const QString& text, const QString& symbol)
{
    // The icon text is set explicitly, so the text-only bar still shows the symbol after setText
    // gives the action its full name.
    QAction* action = bar.addAction(symbol);
    action->setToolTip(text);
    action->setCheckable(true);
    action->setObjectName(text);
    action->setIconText(symbol);
    action->setText(text);
    return action;
}

void TForm5::buildFontBar(QToolBar& bar)
{
    bar.setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* open = bar.addAction(QStringLiteral("Aç"));
    connect(open, &QAction::triggered, this, &TForm5::openFile);
    m_fonts = new TGdiplusFontList(&bar);
    m_fonts->setAccessibleName(QStringLiteral("Yazı Tipi"));
    bar.addWidget(m_fonts);
    // textActivated fires only when the user picks a font, so setting the family in showSelection
    // does not write back into the text.
    connect(m_fonts, &QComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        mergeFormat(f);
    });
    m_sizes = new QComboBox(&bar);
    m_sizes->setAccessibleName(QStringLiteral("Yazı Boyutu"));
    m_sizes->setEditable(true);
    // NoInsert keeps typed sizes out of the list; applySize reads the edit text directly.
    m_sizes->setInsertPolicy(QComboBox::NoInsert);
    for (int size : Sizes)
        m_sizes->addItem(QString::number(size));
    bar.addWidget(m_sizes);
    // Only a user activation applies a size, so setEditText in showSelection changes nothing in
    // the document.
    connect(m_sizes, &QComboBox::textActivated, this, &TForm5::applySize);
}

void TForm5::buildStyleBar(QToolBar& bar)
{
    bar.setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_bold = toggle(bar, QStringLiteral("Bold"), QStringLiteral("K"));
    m_bold->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_italic = toggle(bar, QStringLiteral("Italic"), QStringLiteral("İ"));
    m_italic->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    m_underline = toggle(bar, QStringLiteral("Underline"), QStringLiteral("A"));
    m_underline->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_strike = toggle(bar, QStringLiteral("Strikeout"), QStringLiteral("Ü"));
    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    connect(m_strike, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontStrikeOut(on);
        mergeFormat(f);
    });
    bar.addSeparator();
    const QString alignNames[] = {QStringLiteral("Align left"), QStringLiteral("Center"),
                                  QStringLiteral("Align right")};
    const QString alignSymbols[] = {QStringLiteral("⇤"), QStringLiteral("↔"), QStringLiteral("⇥")};
    for (int i = 0; i < 3; ++i) {
        m_align[i] = toggle(bar, alignNames[i], alignSymbols[i]);
        // i is captured by value, so each action keeps its own alignment. The showSelection call
        // then rechecks all three buttons, which releases the other two.
        connect(m_align[i], &QAction::triggered, this, [this, i] {
            m_edit->setAlignment(Alignments[i]);
            showSelection();
        });
    }
    m_bullets = toggle(bar, QStringLiteral("Bullets"), QStringLiteral("•"));
    connect(m_bullets, &QAction::triggered, this, &TForm5::toggleBullets);
    QAction* color = bar.addAction(QStringLiteral("Font color"));
    color->setIconText(QStringLiteral("Renk"));
    connect(color, &QAction::triggered, this, &TForm5::chooseColor);
    m_super = toggle(bar, QStringLiteral("Superscript"), QStringLiteral("x²"));
    m_sub = toggle(bar, QStringLiteral("Subscript"), QStringLiteral("x₂"));
    // Unchecking either button passes 0, which removes the offset.
    connect(m_super, &QAction::triggered, this, [this](bool on) { raise(on ? OffsetHalfPoints : 0); });
    connect(m_sub, &QAction::triggered, this, [this](bool on) { raise(on ? -OffsetHalfPoints : 0); });
    QAction* less = bar.addAction(QStringLiteral("Decrease indent"));
    less->setIconText(QStringLiteral("⇠"));
    connect(less, &QAction::triggered, this, [this] { indent(-IndentStep); });
    QAction* more = bar.addAction(QStringLiteral("Increase indent"));
    more->setIconText(QStringLiteral("⇢"));
    connect(more, &QAction::triggered, this, [this] { indent(IndentStep); });
}

void TForm5::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_edit->textCursor();
    // With no selection, the format goes to the word under the cursor; merging into the current
    // format also applies it to text typed next.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_edit->mergeCurrentCharFormat(format);
}

// A typed size that is no number gives way to the selection's size.
void TForm5::applySize()
{
    bool number = false;
    const double size = m_sizes->currentText().toDouble(&number);
    if (!number || size <= 0) {
        showSelection();
        return;
    }
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeFormat(f);
}

void TForm5::toggleBullets()
{
    QTextCursor cursor = m_edit->textCursor();
    // Inside a list, the block leaves it and its indent is reset. Outside a list, a disc list one
    // level deep is started from the block.
    if (QTextList* list = cursor.currentList()) {
        list->remove(cursor.block());
        QTextBlockFormat f = cursor.blockFormat();
        // The indent is reset to 0 so the block does not stay shifted after it leaves the list.
        f.setIndent(0);
        cursor.setBlockFormat(f);
        return;
    }
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    list.setIndent(1);
    cursor.createList(list);
}

// Raised or lowered by 40 twips, the other button released; 0 puts the text back.
void TForm5::raise(int halfPoints)
{
    // The two buttons exclude each other: checking one releases the other, and 0 releases both.
    m_super->setChecked(halfPoints > 0);
    m_sub->setChecked(halfPoints < 0);
    QTextCharFormat f;
    // The offset is kept in the RaisedHalfPoints property, which showSelection reads back. Qt's
    // own vertical alignment and baseline offset are reset. applyRaise gets the font's line height
    // and pixels per half-point, dpi/144 since a half-point is 1/144 inch: at 96 dpi that is about
    // 0.667, so 4 half-points are about 2.67 px.
    f.setProperty(RaisedHalfPoints, halfPoints);
    f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    f.setBaselineOffset(0);
    const QFont font = m_edit->currentCharFormat().font();
    applyRaise(f, QFontMetricsF(font).height(), logicalDpiY() / 144.0);
    mergeFormat(f);
}

// The paragraph's indent by 10 points; it goes back only from 10 points or more.
void TForm5::indent(double points)
{
    QTextCursor cursor = m_edit->textCursor();
    QTextBlockFormat f = cursor.blockFormat();
    // For example, at 5 points a decrease does nothing, and at 10 points it goes to 0.
    if (points < 0 && f.leftMargin() < IndentStep)
        return;
    f.setLeftMargin(f.leftMargin() + points);
    cursor.setBlockFormat(f);
}

void TForm5::chooseColor()
{
    const QColor color = QColorDialog::getColor(m_edit->textColor(), this, QStringLiteral("Font color"));
    // An invalid colour means the colour dialog was cancelled, so the text keeps its colour.
    if (!color.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(color);
    mergeFormat(f);
}

void TForm5::openFile()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Aç"), QString(), QStringLiteral("Rtf (*.rtf*)"));
    if (!path.isEmpty())
        loadRtfFile(path);
}

bool TForm5::loadRtfFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened returns false and leaves the document as it was.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    readRtf(file.readAll(), *m_edit->document());
    return true;
}

// The buttons and lists show the selection's styles, size, font, alignment, list and offset.
void TForm5::showSelection()
{
    const QTextCharFormat f = m_edit->currentCharFormat();
    // Weights heavier than Bold also show as bold.
    m_bold->setChecked(f.fontWeight() >= QFont::Bold);
    m_italic->setChecked(f.fontItalic());
    m_underline->setChecked(f.fontUnderline());
    m_strike->setChecked(f.fontStrikeOut());
    const QStringList families = f.fontFamilies().toStringList();
    // When the format names no family, the box shows the document's default font.
    m_fonts->setFamily(families.isEmpty() ? m_edit->document()->defaultFont().family() : families.first());
    // A point size of 0 means the format sets none, so the editor's own font size is shown.
    m_sizes->setEditText(QString::number(f.fontPointSize() > 0 ? f.fontPointSize() : m_edit->font().pointSizeF()));
    const Qt::Alignment a = m_edit->alignment() & Qt::AlignHorizontal_Mask;
    // Left is checked whenever neither centre nor right is set, so justified text also shows as
    // left.
    m_align[0]->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight)));
    m_align[1]->setChecked(a & Qt::AlignHCenter);
    m_align[2]->setChecked(a & Qt::AlignRight);
    m_bullets->setChecked(m_edit->textCursor().currentList() != nullptr);
    const int raised = f.intProperty(RaisedHalfPoints);
    m_super->setChecked(raised > 0);
    m_sub->setChecked(raised < 0);
}

void TForm5::showBlock(Block& block, const PaperOptions*)
{
    m_position->showBlock(block);
    // A block that is not a ZenginYazi shows only its position, and the editor text and wrap box
    // keep what they held.
    if (const auto* rich = dynamic_cast<const ZenginYazi*>(&block)) {
        readRtf(rich->rtf(), *m_edit->document());
        m_wrap->setChecked(rich->SozcukKaydir);
        m_edit->setLineWrapMode(rich->SozcukKaydir ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    }
    // Loading the text is not an undoable edit. The stacks are cleared so undo cannot go back past
    // the loaded text.
    m_edit->document()->clearUndoRedoStacks();
    showSelection();
}

// The position, "Sözcük Kaydır" and the rich text as RTF.
void TForm5::apply(Block& block)
{
    m_position->apply(block);
    // The position is written for any block; the wrap flag and the RTF only for a ZenginYazi.
    if (auto* rich = dynamic_cast<ZenginYazi*>(&block)) {
        rich->SozcukKaydir = m_wrap->isChecked();
        rich->setRtf(writeRtf(*m_edit->document()));
    }
}

} // namespace kalvora::richtext
