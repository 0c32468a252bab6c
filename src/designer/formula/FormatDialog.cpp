/*
 * Lets the user pick how a block's data field is formatted: a kind list drives an example list,
 * and either the chosen example or the own-pattern box gives the pattern. m_list mirrors the
 * example list row for row, so every row lookup goes through it; fillExamples rebuilds both
 * together, and showChoice refreshes the own box, the pattern label and the live example after any
 * change. runFormatDialog feeds in the field's first value and writes kind and pattern back only
 * on acceptance.
 */
#include "designer/formula/FormatDialog.h"

#include "designer/dialogs/DialogButtons.h"
#include "designer/formula/DesignRecord.h"
#include "designer/formula/FormulaTexts.h"
#include "model/document/Block.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace kalvora::dialogs {

using script::TFormatSekli;

namespace {

QListWidget* list(const QString& name)
{
    auto* widget = new QListWidget;
    widget->setAccessibleName(name);
    return widget;
}

} // namespace

TFORMATLA::TFORMATLA(TFormatSekli kind, const QString& pattern, const script::Value& firstValue, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_firstValue(firstValue), m_now(QDateTime::currentDateTime())
{
    setWindowTitle(formulatexts::formatCaption());
    m_kinds = list(QStringLiteral("Tür"));
    m_kinds->addItems({QStringLiteral("Metin"), QStringLiteral("Sayı"), QStringLiteral("Tarih")});
    m_examples = list(QStringLiteral("Örnekler"));
    m_patternLabel = new QLabel;
    m_patternLabel->setAccessibleName(QStringLiteral("Format: "));
    m_own = new QLineEdit;
    m_own->setAccessibleName(QStringLiteral("Diğer Format: "));
    m_example = new QLabel;
    m_example->setAccessibleName(QStringLiteral("Örnek"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_kinds, 1);
    lists->addWidget(m_examples, 3);
    auto* form = new QFormLayout;
    form->addRow(m_patternLabel);
    form->addRow(QStringLiteral("Diğer Format: "), m_own);
    form->addRow(m_example);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(form);
    layout->addWidget(app::tamamVazgecButtons(*this));

    // Clamped so an out-of-range kind still selects one of the three rows; fillExamples must run
    // before select because select searches m_list.
    m_kinds->setCurrentRow(std::clamp(int(kind), 0, 2));
    fillExamples();
    select(pattern);
    // Connected only after the initial selection, so that setup triggers no handler; showChoice is
    // called once by hand instead.
    connect(m_kinds, &QListWidget::currentRowChanged, this, [this] {
        fillExamples();
        m_examples->setCurrentRow(0);
    });
    connect(m_examples, &QListWidget::currentRowChanged, this, &TFORMATLA::showChoice);
    connect(m_own, &QLineEdit::textChanged, this, &TFORMATLA::showChoice);
    showChoice();
    resize(460, 380);
}

TFormatSekli TFORMATLA::kind() const
{
    // currentRow is -1 with nothing selected, which maps to the first kind.
    return static_cast<TFormatSekli>(std::max(m_kinds->currentRow(), 0));
}

bool TFORMATLA::otherChosen() const
{
    const int row = m_examples->currentRow();
    return row >= 0 && row < int(m_list.size()) && m_list[std::size_t(row)].other;
}

QString TFORMATLA::pattern() const
{
    if (otherChosen())
        return m_own->text();
    const int row = m_examples->currentRow();
    return row >= 0 && row < int(m_list.size()) ? m_list[std::size_t(row)].pattern : QString();
}

void TFORMATLA::fillExamples()
{
    // Clearing and refilling would emit currentRowChanged while m_list and the rows disagree;
    // blocking keeps showChoice out until a row is selected.
    const QSignalBlocker blocker(m_examples);
    m_list = formatExamples(kind());
    m_examples->clear();
    for (const FormatExample& example : m_list)
        m_examples->addItem(exampleText(kind(), example, m_now, m_formats));
}

// The example of `pattern`, or "Diğer" with the pattern in the own box when no example has it.
void TFORMATLA::select(const QString& pattern)
{
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        if (!m_list[i].other && m_list[i].pattern == pattern) {
            m_examples->setCurrentRow(int(i));
            return;
        }
    }
    // No match picks the last row, which is "Diğer" for numbers and dates, and the own box then
    // takes the pattern, e.g. "0.000" under Sayı.
    m_examples->setCurrentRow(int(m_list.size()) - 1);
    if (m_list.back().other)
        m_own->setText(pattern);
}

void TFORMATLA::showChoice()
{
    m_own->setEnabled(otherChosen());
    m_patternLabel->setText(QStringLiteral("Format: ") + pattern());
    // A null field value, including the case with no data at all, falls back to the kind's sample.
    const script::Value value = script::isNull(m_firstValue) ? kindSample(kind(), m_now) : m_firstValue;
    m_example->setText(formulatexts::example(script::FormatFieldValue(kind(), pattern(), value, m_formats)));
}

bool runFormatDialog(QWidget* parent, Block& block, const PaperOptions& paper, const QString& designFolder)
{
    script::Value firstValue;
    const DesignRecord data(paper, designFolder);
    // The field's value is looked up only when a record opened and the block names a field;
    // otherwise firstValue stays null.
    if (data.record() && !block.DataVeriText.isEmpty()) {
        if (const auto field = data.record()->field(block.DataVeriText))
            firstValue = field->value;
    }
    TFORMATLA dialog(block.FormatSekli, block.GFormat, firstValue, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    block.FormatSekli = dialog.kind();
    block.GFormat = dialog.pattern();
    return true;
}

} // namespace kalvora::dialogs
