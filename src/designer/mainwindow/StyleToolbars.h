#pragma once

// The main window's text and colour toolbar and its stroke and fill toolbar: they act on the
// focused block (its caption for the text controls) and show its values after every focus
// change, insertion, undo and redo.

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QMainWindow;
class QToolBar;

namespace kalvora {
class Block;
class ColorButton;
class TbeCustomBox;
class TBlockEditor;
class TGdiplusFontList;
class TextBlock;
} // namespace kalvora

namespace kalvora::app {

class StyleToolbars : public QObject {
    Q_OBJECT
public:
    // Fills the toolbars named "yaziBar" and "stilBar" of `window`.
    StyleToolbars(QMainWindow& window, TBlockEditor& editor);

    void refresh();
    // "Ek Özellikler" for a block (the colour buttons' own click), beside the label.
    void openExtraProperties(Block& block);

private:
    void buildTextBar(QToolBar& bar);
    void buildColorButtons(QToolBar& bar, QAction* before);
    void buildStyleBar(QToolBar& bar);
    QAction* addToggle(QToolBar& bar, QAction* before, const QString& text, const QString& symbol);
    // Runs a change on the focused block (or its caption) as one undoable step, then repaints.
    void changeBlock(const std::function<void(Block&)>& change, bool repaint = true);
    void changeCaption(const std::function<void(TextBlock&)>& change);
    void writeFontStyle();
    void refreshText(const TextBlock* caption);
    void refreshColors(const Block* block);

    TBlockEditor& m_editor;
    TGdiplusFontList* m_fonts = nullptr;
    QComboBox* m_size = nullptr;
    QAction* m_styles[4] = {};     // bold, italic, underline, strike-out
    QAction* m_align[3] = {};      // near, centre, far
    QAction* m_vertical[3] = {};   // near, centre, far
    ColorButton* m_colors[5] = {}; // outline, fill, gradient, pattern, text
    QAction* m_gradientFill = nullptr;
    QAction* m_pointEdit = nullptr;
    QList<TbeCustomBox*> m_pickers;
    QList<QWidget*> m_blockControls;
    QList<QWidget*> m_textControls;
    QList<QAction*> m_textActions;
};

} // namespace kalvora::app
