/*
 * Presents and edits where a block's text comes from. showBlock records the block and paper, fills
 * the field list, picks the source radio and loads the memo. Radio clicks go through switchTo,
 * which keeps separate buffers for the typed text and the script while a single memo shows either
 * one. apply writes the three flags and the checked source's text. showBlock must run before the
 * field list or "Format" can act, since both need m_block.
 */
#include "designer/properties/SourceGroup.h"

#include "model/document/PaperOptions.h"
#include "model/document/TextBlock.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalvora::properties {

SourceGroup::SourceGroup(QWidget* parent, const SourceHooks& hooks, bool withFormat) : QWidget(parent), m_hooks(hooks)
{
    auto* layout = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    const char* captions[] = {"Ekran", "Database", "Script"};
    for (int i = 0; i < 3; ++i) {
        m_radios[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        radios->addWidget(m_radios[i]);
        // The radio index equals the SourceKind value, so i converts directly to the enum.
        connect(m_radios[i], &QRadioButton::clicked, this, [this, i] { switchTo(SourceKind(i)); });
    }
    radios->addStretch();
    layout->addLayout(radios);
    m_memo = new QPlainTextEdit(this);
    m_memo->setAccessibleName(QStringLiteral("Yazı"));
    layout->addWidget(m_memo);
    auto* form = new QFormLayout;
    m_fields = new QComboBox(this);
    m_fields->setAccessibleName(QStringLiteral("Alanlar:"));
    form->addRow(QStringLiteral("Alanlar:"), m_fields);
    // textActivated fires only on a user's choice, so filling the list in showBlock does not write
    // the block.
    connect(m_fields, &QComboBox::textActivated, this, &SourceGroup::chooseField);
    if (withFormat) {
        auto* row = new QHBoxLayout;
        m_format = new QLineEdit(this);
        m_format->setReadOnly(true);
        m_format->setAccessibleName(QStringLiteral("Geçerli Format"));
        row->addWidget(m_format);
        auto* button = new QPushButton(QStringLiteral("Format"), this);
        connect(button, &QPushButton::clicked, this, &SourceGroup::editFormat);
        row->addWidget(button);
        form->addRow(QStringLiteral("Format"), row);
    }
    layout->addLayout(form);
    m_formula = new QPushButton(QStringLiteral("Formül"), this);
    connect(m_formula, &QPushButton::clicked, this, &SourceGroup::buildFormula);
    layout->addWidget(m_formula, 0, Qt::AlignLeft);
}

void SourceGroup::showBlock(Block& block, const PaperOptions* paper)
{
    m_block = &block;
    m_paper = paper;
    const TextBlock* caption = block.caption();
    const bool data = paper && paper->DataKullan;
    m_fields->clear();
    if (data)
        m_fields->addItems(paper->Alanlar.lines);
    // findText returns -1 when the block's field is absent or the list is empty, which leaves no
    // current item.
    m_fields->setCurrentIndex(m_fields->findText(block.DataVeriText));
    // Without a data source the Database radio is disabled, and a block flagged DataVeri falls
    // back below to Ekran or Script.
    m_radios[int(SourceKind::Database)]->setEnabled(data);
    m_typed = block.EkranVeriText;
    m_script = block.ScriptText;
    if (m_format)
        m_format->setText(block.GFormat);
    SourceKind kind = SourceKind::Ekran;
    // Database takes precedence over Script, and Script over Ekran. Example: with DataVeri and
    // Script both true and data in use, Database is chosen; without data, Script is chosen.
    if (block.DataVeri && data)
        kind = SourceKind::Database;
    else if (block.Script)
        kind = SourceKind::Script;
    if (kind == SourceKind::Ekran && block.EkranVeriText.isEmpty() && caption)
        m_typed = caption->Text; // a block typed into on the label keeps its text in the caption
    m_radios[int(kind)]->setChecked(true);
    // Setting m_shown and the memo first means switchTo's save step copies back the same text and
    // skips reloading, so it only sets visibility.
    m_shown = kind;
    m_memo->setPlainText(kind == SourceKind::Script ? m_script : m_typed);
    switchTo(kind);
}

SourceKind SourceGroup::checked() const
{
    for (int i = 0; i < 3; ++i) {
        if (m_radios[i]->isChecked())
            return SourceKind(i);
    }
    return SourceKind::Ekran;
}

QString SourceGroup::memoText() const
{
    return m_memo->toPlainText();
}

// The memo shows the typed text or the script of the chosen source, keeping what was written
// for the other; it is hidden for a field.
void SourceGroup::switchTo(SourceKind kind)
{
    // The outgoing source's memo text is saved first; Database has no buffer because its memo is
    // hidden.
    if (m_shown == SourceKind::Ekran)
        m_typed = m_memo->toPlainText();
    else if (m_shown == SourceKind::Script)
        m_script = m_memo->toPlainText();
    // Clicking the source that is already shown keeps the memo as edited.
    if (kind != m_shown && kind != SourceKind::Database)
        m_memo->setPlainText(kind == SourceKind::Script ? m_script : m_typed);
    m_shown = kind;
    m_memo->setVisible(kind != SourceKind::Database);
    m_formula->setVisible(kind == SourceKind::Script);
}

void SourceGroup::chooseField(const QString& name)
{
    if (m_block)
        m_block->DataVeriText = name;
}

void SourceGroup::editFormat()
{
    // The format line is refreshed only when the hook reports a change; the hook writes the block
    // itself, and PropertyDialog::edit restores that on cancel.
    if (m_block && m_hooks.editFormat && m_hooks.editFormat(window(), *m_block) && m_format)
        m_format->setText(m_block->GFormat);
}

void SourceGroup::buildFormula()
{
    if (!m_hooks.buildFormula)
        return;
    // A cancelled builder returns no value and leaves the memo untouched.
    if (const std::optional<QString> expression = m_hooks.buildFormula(window(), m_memo->toPlainText(), m_paper))
        m_memo->setPlainText(*expression);
}

QString SourceGroup::apply(Block& block) const
{
    // Exactly one flag ends true, matching the checked radio, or Ekran when no radio is checked.
    const SourceKind kind = checked();
    block.DataVeri = kind == SourceKind::Database;
    block.EkranVeri = kind == SourceKind::Ekran;
    block.Script = kind == SourceKind::Script;
    switch (kind) {
    case SourceKind::Database: block.DataVeriText = m_fields->currentText(); return block.DataVeriText;
    case SourceKind::Ekran: block.EkranVeriText = m_memo->toPlainText(); return block.EkranVeriText;
    case SourceKind::Script: block.ScriptText = m_memo->toPlainText(); return block.ScriptText;
    }
    return {};
}

void SourceGroup::copySourceToCaption(Block& block)
{
    TextBlock* caption = block.caption();
    // Nothing is copied when the block has no caption or is its own caption.
    if (!caption || caption == &block)
        return;
    caption->DataVeri = block.DataVeri;
    caption->EkranVeri = block.EkranVeri;
    caption->Script = block.Script;
    caption->DataVeriText = block.DataVeriText;
    caption->EkranVeriText = block.EkranVeriText;
    caption->ScriptText = block.ScriptText;
    caption->GFormat = block.GFormat;
    caption->FormatSekli = block.FormatSekli;
}

} // namespace kalvora::properties
