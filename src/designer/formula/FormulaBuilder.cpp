/*
 * Provides an expression editor with a function tree and a field list beside it, either of which
 * inserts its entry at the cursor, and a "Dene" button that evaluates the expression against the
 * design's first record. Double-click and "Ekle" share insertChosen, which uses m_fieldChosen to
 * tell which list was touched last. The data source is opened at the first "Dene" and kept for
 * later ones, and runFormulaBuilder returns the text only when the dialog is accepted.
 */
#include "designer/formula/FormulaBuilder.h"

#include "designer/dialogs/DialogButtons.h"
#include "designer/formula/DesignRecord.h"
#include "designer/formula/FormulaHelp.h"
#include "designer/formula/FormulaTexts.h"
#include "model/document/PaperOptions.h"
#include "script/EvaluateScript.h"
#include "script/FormulaVocabulary.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kalvora::dialogs {

namespace {

QTreeWidget* vocabularyTree()
{
    auto* tree = new QTreeWidget;
    tree->setAccessibleName(QStringLiteral("İşlevler"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({QStringLiteral("İşlev"), QStringLiteral("Açıklama")});
    for (const script::VocabularyGroup& group : script::formulaVocabulary()) {
        // Group captions become top-level items; only their children can be inserted, since
        // insertChosen skips items without a parent.
        auto* top = new QTreeWidgetItem(tree, {group.caption});
        for (const QString& entry : group.entries) {
            auto* item = new QTreeWidgetItem(top, {entry, formulaHelp(entry)});
            item->setToolTip(0, item->text(1));
        }
    }
    tree->expandAll();
    tree->setColumnWidth(0, 250);
    tree->header()->setStretchLastSection(true);
    return tree;
}

QListWidget* fieldList(const PaperOptions& paper)
{
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Alanlar"));
    if (paper.DataKullan) {
        for (const QString& field : paper.Alanlar.lines)
            list->addItem(QStringLiteral("DATA.") + field);
    }
    // Disabled when there are no fields, which includes a design that uses no data.
    list->setEnabled(list->count() > 0);
    return list;
}

QPushButton* button(const QString& caption)
{
    auto* b = new QPushButton(caption);
    // The accessible name drops the mnemonic ampersand, so "&Dene" becomes "Dene".
    b->setAccessibleName(QString(caption).remove(u'&'));
    return b;
}

} // namespace

FormulaBuilder::FormulaBuilder(const QString& expression, const PaperOptions& paper, const QString& designFolder,
                               QWidget* parent)
    : QDialog(parent), m_paper(paper), m_designFolder(designFolder)
{
    setWindowTitle(formulatexts::builderCaption());
    m_memo = new QPlainTextEdit(expression);
    m_memo->setAccessibleName(QStringLiteral("İfade"));
    m_result = new QLabel;
    m_result->setAccessibleName(QStringLiteral("Sonuç"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* tryButton = button(QStringLiteral("&Dene"));
    connect(tryButton, &QPushButton::clicked, this, &FormulaBuilder::tryExpression);
    auto* tryRow = new QHBoxLayout;
    tryRow->addWidget(tryButton);
    tryRow->addWidget(m_result, 1);

    QDialogButtonBox* buttons = app::tamamVazgecButtons(*this, app::ButtonKeys::Underlined);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo, 1);
    layout->addLayout(tryRow);
    layout->addWidget(buildLists(paper), 3);
    layout->addWidget(buttons);
    resize(820, 560);
}

// Defined here, where DesignRecord is complete, because destroying the unique_ptr needs its full
// type.
FormulaBuilder::~FormulaBuilder() = default;

QWidget* FormulaBuilder::buildLists(const PaperOptions& paper)
{
    m_functions = vocabularyTree();
    m_fields = fieldList(paper);
    connect(m_functions, &QTreeWidget::itemDoubleClicked, this, &FormulaBuilder::insertChosen);
    connect(m_fields, &QListWidget::itemDoubleClicked, this, &FormulaBuilder::insertChosen);
    // "Ekle" takes the entry of the list chosen last.
    connect(m_functions, &QTreeWidget::currentItemChanged, this, [this] { m_fieldChosen = false; });
    connect(m_fields, &QListWidget::currentItemChanged, this, [this] { m_fieldChosen = true; });
    QPushButton* insert = button(QStringLiteral("&Ekle"));
    connect(insert, &QPushButton::clicked, this, &FormulaBuilder::insertChosen);

    auto* fieldColumn = new QVBoxLayout;
    fieldColumn->addWidget(new QLabel(QStringLiteral("Alanlar")));
    fieldColumn->addWidget(m_fields, 1);
    fieldColumn->addWidget(insert);
    auto* lists = new QWidget;
    auto* row = new QHBoxLayout(lists);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_functions, 3);
    row->addLayout(fieldColumn, 1);
    return lists;
}

QString FormulaBuilder::expression() const
{
    return m_memo->toPlainText();
}

void FormulaBuilder::insertAtCursor(const QString& text)
{
    QTextCursor cursor = m_memo->textCursor();
    // Taken before inserting because insertText replaces the selection starting here; inserting
    // "f(%s, %n)" at 10 finds "%s" at 2..4 and selects 12..14.
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    static const QRegularExpression placeholder(QStringLiteral("%[nsdba]"));
    const QRegularExpressionMatch first = placeholder.match(text);
    if (first.hasMatch()) {
        cursor.setPosition(start + int(first.capturedStart()));
        cursor.setPosition(start + int(first.capturedEnd()), QTextCursor::KeepAnchor);
    }
    m_memo->setTextCursor(cursor);
    m_memo->setFocus();
}

void FormulaBuilder::insertChosen()
{
    if (m_fieldChosen) {
        if (const QListWidgetItem* field = m_fields->currentItem())
            insertAtCursor(field->text());
        return;
    }
    const QTreeWidgetItem* item = m_functions->currentItem();
    if (item && item->parent())
        insertAtCursor(item->text(0));
}

void FormulaBuilder::tryExpression()
{
    // Opened once, so every later "Dene" reuses the same record and error.
    if (!m_record)
        m_record = std::make_unique<DesignRecord>(m_paper, m_designFolder);
    script::ScriptContext context;
    context.record = m_record->record();
    const script::ScriptResult value = script::EvaluateScript(context, expression());
    // A parse error's message names its position itself.
    QString shown = value.ok() ? formulatexts::result(value.text) : value.error->message;
    // An open error is added below the result or parse error; carriage returns become newlines so
    // it shows as separate lines.
    if (!m_record->error().isEmpty())
        shown += u'\n' + QString(m_record->error()).replace(u'\r', u'\n');
    m_result->setText(shown);
    if (!value.ok() && value.error->position > 0) {
        QTextCursor cursor = m_memo->textCursor();
        // The position is taken as one-based and is positive here, so position 4 puts the cursor
        // after the third character; the min keeps it within the text.
        cursor.setPosition(std::min(value.error->position - 1, int(expression().size())));
        m_memo->setTextCursor(cursor);
    }
}

std::optional<QString> runFormulaBuilder(QWidget* parent, const QString& expression, const PaperOptions& paper,
                                         const QString& designFolder)
{
    FormulaBuilder builder(expression, paper, designFolder, parent);
    // A cancel gives nothing; an accepted empty expression still comes back as an empty string.
    if (builder.exec() != QDialog::Accepted)
        return std::nullopt;
    return builder.expression();
}

} // namespace kalvora::dialogs
