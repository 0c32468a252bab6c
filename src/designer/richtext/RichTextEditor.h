#pragma once

#include "designer/properties/PropertyDialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

namespace kalvora {
class TGdiplusFontList;
}

namespace kalvora::properties {
class PositionGroup;
}

namespace kalvora::richtext {

// `TForm5`, "Zengin Yazı Editörü": the rich text of a `ZenginYazi` block edited with a tool bar
// acting on the selection (page " Editor "), and its position with "Sözcük Kaydır" (page
// " Pozisyon "). The text is read from and written to RichYazi as RTF.
class TForm5 : public properties::PropertyDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent);

    QTextEdit* editor() const { return m_edit; }
    // Loads an RTF file into the editing control (what "Aç" does after its file dialog); false
    // when it cannot be read.
    bool loadRtfFile(const QString& path);

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    QWidget* buildEditorPage();
    void buildFontBar(QToolBar& bar);
    void buildStyleBar(QToolBar& bar);
    QAction* toggle(QToolBar& bar, const QString& text, const QString& symbol);
    void mergeFormat(const QTextCharFormat& format);
    void applySize();
    void toggleBullets();
    void raise(int halfPoints);
    void indent(double points);
    void chooseColor();
    void openFile();
    void showSelection();

    QTextEdit* m_edit = nullptr;
    TGdiplusFontList* m_fonts = nullptr;
    QComboBox* m_sizes = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QAction* m_strike = nullptr;
    QAction* m_align[3] = {};
    QAction* m_bullets = nullptr;
    QAction* m_super = nullptr;
    QAction* m_sub = nullptr;
    properties::PositionGroup* m_position = nullptr;
    QCheckBox* m_wrap = nullptr;
};

} // namespace kalvora::richtext
