/*
 * Builds the sort page from a field list and a two-column table. The second column holds an
 * ASC/DESC combo box for each line. Lines round-trip as "FIELD=ORDER" strings through setSortLines
 * and sortLines, and a move rebuilds the table from the reordered strings. User edits emit
 * changed, while setSortLines itself stays silent.
 */
#include "designer/data/SortPage.h"

#include "data/QueryText.h"
#include "designer/data/DataTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

// Each button's accessible name is its caption.
QPushButton* button(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setAccessibleName(text);
    return b;
}

} // namespace

SortPage::SortPage(QWidget* parent) : QWidget(parent), m_fields(new QListWidget), m_lines(new QTableWidget(0, 2))
{
    m_fields->setAccessibleName(datatexts::FieldsBox.trimmed());
    m_lines->setAccessibleName(datatexts::SortBox.trimmed());
    m_lines->setHorizontalHeaderLabels({datatexts::FieldColumn, datatexts::OrderColumn});
    m_lines->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* fieldsBox = new QGroupBox(datatexts::FieldsBox);
    (new QVBoxLayout(fieldsBox))->addWidget(m_fields);
    auto* linesBox = new QGroupBox(datatexts::SortBox);
    auto* linesLayout = new QVBoxLayout(linesBox);
    linesLayout->addWidget(m_lines);
    auto* buttons = new QHBoxLayout;
    QPushButton* down = button(datatexts::MoveDown, this);
    QPushButton* up = button(datatexts::MoveUp, this);
    QPushButton* remove = button(datatexts::DeleteLine, this);
    buttons->addWidget(down);
    buttons->addWidget(up);
    buttons->addWidget(remove);
    buttons->addStretch();
    linesLayout->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fieldsBox, 1);
    layout->addWidget(linesBox, 2);

    connect(m_fields, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { addField(item->text()); });
    connect(down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(remove, &QPushButton::clicked, this, &SortPage::deleteCurrent);
}

void SortPage::setFields(const QStringList& fields)
{
    m_fields->clear();
    m_fields->addItems(fields);
}

void SortPage::setSortLines(const QStringList& lines)
{
    // The page's own signals are blocked, so loading lines emits no changed.
    const QSignalBlocker quiet(this);
    m_lines->setRowCount(0);
    for (const QString& line : lines) {
        // The last '=' splits field from order, so "a=b=DESC" gives field "a=b" and order DESC. A
        // line with no '=' gets ASC, and blank lines are skipped.
        const qsizetype eq = line.lastIndexOf(u'=');
        if (!line.trimmed().isEmpty())
            addLine(eq < 0 ? line : line.left(eq), eq < 0 ? QStringLiteral("ASC") : line.mid(eq + 1).trimmed());
    }
}

QStringList SortPage::sortLines() const
{
    QStringList lines;
    for (int row = 0; row < m_lines->rowCount(); ++row)
        lines << m_lines->item(row, 0)->text() + u'=' + orderAt(row);
    return lines;
}

QString SortPage::orderAt(int row) const
{
    const auto* box = qobject_cast<QComboBox*>(m_lines->cellWidget(row, 1));
    // A row without a combo box reads as ASC.
    return box ? box->currentText() : QStringLiteral("ASC");
}

void SortPage::addLine(const QString& field, const QString& order)
{
    const int row = m_lines->rowCount();
    m_lines->insertRow(row);
    m_lines->setItem(row, 0, new QTableWidgetItem(field));
    auto* box = new QComboBox;
    box->addItems({QStringLiteral("ASC"), QStringLiteral("DESC")});
    // DESC in any letter case selects DESC. Any other text selects ASC.
    box->setCurrentIndex(order.compare(u"DESC", Qt::CaseInsensitive) == 0 ? 1 : 0);
    box->setAccessibleName(datatexts::OrderColumn);
    // The index is set before this connection, so building a line does not emit changed.
    connect(box, &QComboBox::currentIndexChanged, this, &SortPage::changed);
    m_lines->setCellWidget(row, 1, box);
}

void SortPage::addField(const QString& field)
{
    // The field is quoted before the duplicate check, which compares against the quoted names
    // without regard to case.
    const QString name = data::quoteIdentifier(field);
    for (int row = 0; row < m_lines->rowCount(); ++row)
        if (m_lines->item(row, 0)->text().compare(name, Qt::CaseInsensitive) == 0)
            return;
    addLine(name, QStringLiteral("ASC"));
    m_lines->selectRow(m_lines->rowCount() - 1);
    emit changed();
}

void SortPage::moveCurrent(int step)
{
    const int row = m_lines->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_lines->rowCount())
        return;
    // Swapping the strings and rebuilding recreates the combo boxes in the new order, and each
    // line keeps its order.
    QStringList lines = sortLines();
    lines.swapItemsAt(row, target);
    setSortLines(lines);
    // setSortLines emits nothing, so the change is reported here after reselecting the moved line.
    m_lines->selectRow(target);
    emit changed();
}

void SortPage::deleteCurrent()
{
    const int row = m_lines->currentRow();
    // Nothing is deleted when no line is current.
    if (row < 0)
        return;
    m_lines->removeRow(row);
    emit changed();
}

} // namespace kalvora::app
