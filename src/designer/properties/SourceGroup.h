#pragma once

#include "designer/properties/SourceHooks.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kalvora::properties {

// Where a text comes from, in the order of the radio buttons.
enum class SourceKind { Ekran, Database, Script };

// The page " Kaynak ": "Ekran" (typed text), "Database" (a field of the document's data set) or
// "Script" (an expression) with the memo for the typed text or the script, the field list
// "Alanlar:", "Formül" for a script and, in the text dialogs, the format and its button.
// Choosing a field, "Format" and "Formül" act on the block at once.
class SourceGroup : public QWidget {
    Q_OBJECT
public:
    SourceGroup(QWidget* parent, const SourceHooks& hooks, bool withFormat);

    // Shows the block's source; "Database" is offered only when `paper` uses a data source.
    void showBlock(Block& block, const PaperOptions* paper);
    SourceKind checked() const;
    // The memo's text as it stands.
    QString memoText() const;
    // The three source flags and the checked source's text; returns that text.
    QString apply(Block& block) const;
    // The caption takes the block's source flags, texts and format.
    static void copySourceToCaption(Block& block);

    QRadioButton* kaynak(SourceKind kind) const { return m_radios[int(kind)]; }
    QPlainTextEdit* yazi() const { return m_memo; }
    QComboBox* alanlar() const { return m_fields; }
    QPushButton* formul() const { return m_formula; }
    QLineEdit* format() const { return m_format; }

private:
    void switchTo(SourceKind kind);
    void chooseField(const QString& name);
    void editFormat();
    void buildFormula();

    const SourceHooks& m_hooks;
    Block* m_block = nullptr;
    const PaperOptions* m_paper = nullptr;
    QRadioButton* m_radios[3] = {};
    QPlainTextEdit* m_memo = nullptr;
    QComboBox* m_fields = nullptr;
    QPushButton* m_formula = nullptr;
    QLineEdit* m_format = nullptr;
    QString m_typed;  // the memo's text for "Ekran" while another source shows
    QString m_script; // and for "Script"
    SourceKind m_shown = SourceKind::Ekran;
};

} // namespace kalvora::properties
