/*
 * Builds the two text-file pages of the wizard. TextFilePage only holds and checks the file name.
 * TextFormatPage reads that same line edit, given at construction, to preview the file and to open
 * it. The preview parses at most the first 64 KiB and shows up to 100 rows, using the options
 * built from the separator, decimal, header and Unicode controls. Each change to those controls
 * rebuilds the preview, and "Göster" or leaving the page connects through textString and
 * SourcePage::connectTo.
 */
#include "designer/data/wizard/TextPages.h"

#include "designer/data/wizard/ConnectionStrings.h"
#include "designer/data/wizard/SourceErrors.h"
#include "designer/data/wizard/WizardConnection.h"
#include "designer/data/wizard/WizardTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace kalvora::app::wizard {

namespace {

// The preview reads no more of the file than this.
constexpr qint64 PreviewBytes = 64 * 1024;
// Rows shown in the preview grid, however many the parsed head yields.
constexpr int PreviewRows = 100;

QLineEdit* oneCharacter(const QString& name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setAccessibleName(name);
    // The single-character limit matches options(), which takes only the first character of the
    // text.
    edit->setMaxLength(1);
    edit->setMaximumWidth(40);
    return edit;
}

// The head of a file, cut after its last complete line.
QByteArray headOf(const QString& path)
{
    QFile file(path);
    // An unreadable path gives an empty head, so the preview shows no columns instead of an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(PreviewBytes);
    // Truncation happens only when the file continues past the bytes read. For example, if the
    // last '\n' in 65536 bytes is at index 65000, 65001 bytes are kept. With no newline at all,
    // lastIndexOf returns -1 and the block is kept whole.
    if (!file.atEnd()) {
        const qsizetype lastLine = bytes.lastIndexOf('\n');
        if (lastLine > 0)
            bytes.truncate(lastLine + 1);
    }
    return bytes;
}

} // namespace

TextFilePage::TextFilePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Yazi1"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setAccessibleName(QStringLiteral("DosyaAdı:"));
    m_file->setPlaceholderText(QStringLiteral("metin dosyası (.txt veya .csv)"));
    auto* browseButton = namedButton(QStringLiteral("Gözat"), this);
    auto* showButton = namedButton(QStringLiteral("Göster"), this);
    row->addWidget(new QLabel(QStringLiteral("DosyaAdı:"), this));
    row->addWidget(m_file, 1);
    row->addWidget(browseButton);
    row->addWidget(showButton);
    layout->addLayout(row);
    layout->addStretch();
    connect(browseButton, &QPushButton::clicked, this, &TextFilePage::browse);
    connect(showButton, &QPushButton::clicked, this, &TextFilePage::show);
}

void TextFilePage::browse()
{
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), m_file->text(), QStringLiteral("Text (*.txt*);;Csv (*.csv*)"));
    // A cancelled dialog returns an empty string, which leaves the typed name unchanged.
    if (!file.isEmpty())
        m_file->setText(file);
}

void TextFilePage::show()
{
    const QString path = m_file->text().trimmed();
    if (!QFileInfo(path).isFile()) {
        showWarning(this, FileNotFoundMessage);
        // Selecting the bad name and focusing the box lets the user retype it at once.
        m_file->selectAll();
        m_file->setFocus();
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

TextFormatPage::TextFormatPage(WizardConnection& connection, const QLineEdit* file, QWidget* parent)
    : SourcePage(QStringLiteral("Yazi2"), connection, parent), m_file(file)
{
    auto* layout = new QVBoxLayout(this);
    // separatorBox() creates m_separators and m_other, so it must run before the connections at
    // 530 and 534 use them.
    layout->addWidget(separatorBox());
    auto* row = new QHBoxLayout;
    m_decimal = oneCharacter(QStringLiteral("Ondalık Ayırıcı"), QStringLiteral(","), this);
    m_header = new QCheckBox(QStringLiteral("İlk satır Başlık içerir"), this);
    m_header->setChecked(true);
    m_unicode = new QCheckBox(QStringLiteral("Unicode"), this);
    for (QCheckBox* box : {m_header, m_unicode})
        box->setAccessibleName(box->text());
    row->addWidget(new QLabel(QStringLiteral("Ondalık Ayırıcı"), this));
    row->addWidget(m_decimal);
    row->addWidget(m_header);
    row->addWidget(m_unicode);
    row->addStretch();
    layout->addLayout(row);
    m_preview = new QTableWidget(this);
    m_preview->setAccessibleName(QStringLiteral("Önizleme"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_preview, 3);
    auto* buttons = new QHBoxLayout;
    auto* showButton = namedButton(QStringLiteral("Göster"), this);
    auto* fitButton = namedButton(QStringLiteral("Enuygun Genişlik"), this);
    buttons->addWidget(showButton);
    buttons->addWidget(fitButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    addTableList(layout, QStringLiteral("Tablo:"));
    tableList()->setMaximumHeight(50);
    connect(m_separators, &QButtonGroup::idClicked, this, [this](int id) {
        // Id 3 is the "Diğer" choice, the only one that reads the custom separator box.
        m_other->setEnabled(id == 3);
        refreshPreview();
    });
    for (QLineEdit* edit : {m_other, m_decimal})
        connect(edit, &QLineEdit::textChanged, this, &TextFormatPage::refreshPreview);
    for (QCheckBox* box : {m_header, m_unicode})
        connect(box, &QCheckBox::toggled, this, &TextFormatPage::refreshPreview);
    connect(showButton, &QPushButton::clicked, this, &TextFormatPage::open);
    connect(fitButton, &QPushButton::clicked, m_preview, &QTableWidget::resizeColumnsToContents);
}

QWidget* TextFormatPage::separatorBox()
{
    auto* box = new QGroupBox(QStringLiteral(" Ayraçlar "), this);
    auto* layout = new QHBoxLayout(box);
    m_separators = new QButtonGroup(this);
    const QStringList captions{QStringLiteral("Virgül (,)"), QStringLiteral("Noktalıvirgül (;)"),
                               QStringLiteral("Sekme (Tab)"), QStringLiteral("Diğer")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* choice = new QRadioButton(captions[i], box);
        choice->setAccessibleName(captions[i]);
        choice->setChecked(i == 0);
        // Each button's id is its index in the captions list, and that index picks the separator
        // in options().
        m_separators->addButton(choice, i);
        layout->addWidget(choice);
    }
    m_other = oneCharacter(QStringLiteral("Diğer"), QStringLiteral("|"), box);
    m_other->setEnabled(false);
    layout->addWidget(m_other);
    layout->addStretch();
    return box;
}

data::CsvOptions TextFormatPage::options() const
{
    data::CsvOptions options;
    const QString other = m_other->text();
    // An empty "Diğer" box falls back to '|'.
    const std::array<QChar, 4> separators{u',', u';', u'\t', other.isEmpty() ? QChar(u'|') : other.front()};
    // checkedId() is -1 when no button is checked, so clamping to 0 selects the comma.
    options.separator = separators[std::size_t(std::max(0, m_separators->checkedId()))];
    // An empty decimal box falls back to ','.
    options.decimalSeparator = m_decimal->text().isEmpty() ? QChar(u',') : m_decimal->text().front();
    options.header = m_header->isChecked();
    options.unicode = m_unicode->isChecked();
    return options;
}

void TextFormatPage::refreshPreview()
{
    // The file name is read afresh from the first page's box on every refresh.
    const data::CsvTable table = data::readCsv(headOf(m_file->text().trimmed()), options());
    const int rows = int(std::min<qsizetype>(table.rows.size(), PreviewRows));
    // clear() drops both the items and the header labels before the grid is resized to the new
    // table.
    m_preview->clear();
    m_preview->setColumnCount(int(table.fields.size()));
    m_preview->setRowCount(rows);
    m_preview->setHorizontalHeaderLabels(table.fields);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < table.rows[r].size(); ++c)
            m_preview->setItem(r, c, new QTableWidgetItem(table.rows[r][c]));
}

bool TextFormatPage::open()
{
    return connectTo(textString(m_file->text().trimmed(), options()));
}

void TextFormatPage::leave()
{
    // Moving on from the page opens the file as the source. Any failure has already been shown by
    // connectTo.
    open();
}

void TextFormatPage::showEvent(QShowEvent* event)
{
    SourcePage::showEvent(event);
    // Refreshing on each show picks up a file name that was changed on the previous page.
    refreshPreview();
}

} // namespace kalvora::app::wizard
