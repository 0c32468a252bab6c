/*
 * Shows a verification result as a dialog with three parts: a word-wrapped heading with the
 * outcome, a table of the problems and a default "Tamam" button that accepts the dialog. The
 * constructor builds the widgets and then fill writes one row per problem, in the order given. An
 * empty list gives a table with its headers and no rows.
 */
#include "designer/printing/VerifyResultPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

constexpr char16_t PanelTitle[] = u"Barkod Doğrulama";
constexpr char16_t TableName[] = u"Barkod sorunları";
constexpr char16_t CloseCaption[] = u"&Tamam";
constexpr char16_t WarningText[] = u"Uyarı";
constexpr char16_t ErrorText[] = u"Hata";
const char16_t* const Columns[] = {u"Etiket", u"Kayıt", u"Barkod", u"Tür", u"Sorun"};

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable the cells can be selected but not changed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

VerifyResultPanel::VerifyResultPanel(const QString& outcome, const std::vector<print::VerifyProblem>& problems,
                                     QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf16(PanelTitle));
    auto* heading = new QLabel(outcome, this);
    heading->setWordWrap(true);
    heading->setAccessibleName(outcome);
    m_table = new QTableWidget(this);
    m_table->setAccessibleName(QString::fromUtf16(TableName));
    m_close = new QPushButton(QString::fromUtf16(CloseCaption), this);
    // The accessible name drops the mnemonic ampersand, so it reads "Tamam" rather than "&Tamam".
    m_close->setAccessibleName(m_close->text().remove(u'&'));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    // Stretch factor 1 gives the table all the height left over when the dialog is resized.
    layout->addWidget(m_table, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    fill(problems);
    resize(720, 320);
}

void VerifyResultPanel::fill(const std::vector<print::VerifyProblem>& problems)
{
    QStringList headers;
    for (const char16_t* column : Columns)
        headers.append(QString::fromUtf16(column));
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setRowCount(int(problems.size()));
    for (int row = 0; row < int(problems.size()); ++row) {
        const print::VerifyProblem& p = problems[std::size_t(row)];
        m_table->setItem(row, 0, cell(QString::number(p.labelNo)));
        m_table->setItem(row, 1, cell(QString::number(p.recordNo)));
        m_table->setItem(row, 2, cell(p.block));
        // A problem with stops set is shown as "Hata", any other as "Uyarı".
        m_table->setItem(row, 3, cell(QString::fromUtf16(p.stops ? ErrorText : WarningText)));
        m_table->setItem(row, 4, cell(p.rule));
    }
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Columns are sized to their contents; the last one, the rule, takes whatever width remains.
    m_table->resizeColumnsToContents();
}

} // namespace kalvora::app
