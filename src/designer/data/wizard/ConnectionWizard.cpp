/*
 * Runs the connection wizard as a dialog over a stack of pages. The choice on the Default page
 * selects a step list: Default, that kind's one or two pages, then Datalar. showStep finds each
 * page by object name, so each page's object name must match a step name. All source pages share
 * m_connection. goNext calls leave on a SourcePage it quits, and refuses to enter Datalar while
 * the connection is closed. On the last step, finish writes the source into the design before
 * accepting.
 */
#include "designer/data/wizard/ConnectionWizard.h"

#include "designer/data/wizard/DataPage.h"
#include "designer/data/wizard/FilePages.h"
#include "designer/data/wizard/FolderPages.h"
#include "designer/data/wizard/LinkPages.h"
#include "designer/data/wizard/ServerPages.h"
#include "designer/data/wizard/SourceErrors.h"
#include "designer/data/wizard/SourcePage.h"
#include "designer/data/wizard/TextPages.h"
#include "designer/data/wizard/WizardFinish.h"
#include "designer/data/wizard/WizardTexts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace kalvora::app::wizard {

namespace {

// The kinds of source on "Default" and the pages each goes through before "Datalar".
struct Choice {
    const char16_t* caption;
    // The slots are step names. A nullptr in the second slot marks a kind with a single page.
    std::array<const char16_t*, 2> pages;
};

constexpr std::array<Choice, 10> Choices{{
    {u"Microsoft Access", {u"Access1", nullptr}},
    {u"Microsoft Excel", {u"Excel1", nullptr}},
    {u"Microsoft SQL Server", {u"SqlServer", nullptr}},
    {u"Genel OLE DB Sağlayıcısı", {u"Oledb", nullptr}},
    {u"ODBC Veri Kaynağı", {u"Access2", nullptr}},
    {u"Yazı Dosyası", {u"Yazi1", u"Yazi2"}},
    {u"Dbase", {u"Dbase", nullptr}},
    {u"Paradox", {u"Paradox", nullptr}},
    {u"SQLite", {u"Sqlite", nullptr}},
    {u"PostgreSQL", {u"PostgreSQL", nullptr}},
}};

// The index of the text entry in Choices. takeTextRoute uses it as a button id, which holds
// because defaultPage gives each button its index.
constexpr int TextChoice = 5;

QStringList stepsOf(const Choice& choice)
{
    // The text choice gives Default, Yazi1, Yazi2, Datalar. Every other choice gives three steps.
    QStringList steps{QStringLiteral("Default")};
    for (const char16_t* page : choice.pages)
        if (page)
            steps.append(QString::fromUtf16(page));
    steps.append(QStringLiteral("Datalar"));
    return steps;
}

QLabel* band(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("Veritabanı Bağlantısı Sihirbazı"), parent);
    // The object name scopes the style sheet below to this label alone.
    label->setObjectName(QStringLiteral("band"));
    label->setMinimumHeight(56);
    label->setContentsMargins(16, 0, 16, 0);
    label->setStyleSheet(QStringLiteral("QLabel#band { color: white; font-size: 16pt; font-weight: bold;"
                                        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                        " stop:0 #1f4e79, stop:1 #5b9bd5); }"));
    return label;
}

} // namespace

Tyeni_database::Tyeni_database(PaperOptions& paper, QWidget* parent) : QDialog(parent), m_paper(paper)
{
    setObjectName(QStringLiteral("Tyeni_database"));
    setWindowTitle(QStringLiteral("Veritabanı Bağlantısı Sihirbazı"));
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(band(this));
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    m_cancel = namedButton(QStringLiteral("&Vazgeç"), this);
    m_back = namedButton(QStringLiteral("< &Geri"), this);
    m_next = namedButton(QStringLiteral("&İleri >"), this);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    layout->addLayout(buttons);
    addPages();
    // The first choice starts checked, so its steps apply until another button is clicked.
    m_steps = stepsOf(Choices[0]);
    showStep(0);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_back, &QPushButton::clicked, this, &Tyeni_database::goBack);
    connect(m_next, &QPushButton::clicked, this, &Tyeni_database::goNext);
}

QWidget* Tyeni_database::defaultPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Default"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Bağlanmak istediğiniz veri kaynağının türünü seçin:"), page));
    m_choices = new QButtonGroup(this);
    for (int i = 0; i < int(Choices.size()); ++i) {
        auto* choice = new QRadioButton(QString::fromUtf16(Choices[std::size_t(i)].caption), page);
        choice->setAccessibleName(choice->text());
        choice->setChecked(i == 0);
        m_choices->addButton(choice, i);
        layout->addWidget(choice);
    }
    layout->addStretch();
    // Clicking a choice replaces the step list but stays on the Default page.
    connect(m_choices, &QButtonGroup::idClicked, this, [this](int id) { m_steps = stepsOf(Choices[std::size_t(id)]); });
    return page;
}

void Tyeni_database::addPages()
{
    // TextFilePage is kept in a variable because TextFormatPage takes its file box. ParadoxPage is
    // kept because its textRouteChosen is connected below.
    auto* textFile = new TextFilePage(this);
    auto* paradox = new ParadoxPage(m_connection, this);
    m_data = new DataPage(m_connection, this);
    // This order sets only the stack order. Pages are shown by object name, not by index.
    const QList<QWidget*> pages{defaultPage(),
                                new AccessPage(m_connection, this),
                                makeExcelPage(m_connection, this),
                                new SqlServerPage(m_connection, this),
                                new LinkPage(QStringLiteral("Oledb"), m_connection, false, this),
                                new LinkPage(QStringLiteral("Access2"), m_connection, true, this),
                                textFile,
                                new TextFormatPage(m_connection, textFile->fileBox(), this),
                                new DbasePage(m_connection, this),
                                paradox,
                                makeSqlitePage(m_connection, this),
                                new PostgresPage(m_connection, this),
                                m_data};
    for (QWidget* page : pages)
        m_pages->addWidget(page);
    connect(paradox, &ParadoxPage::textRouteChosen, this, &Tyeni_database::takeTextRoute);
}

void Tyeni_database::choose(const QString& caption)
{
    for (QAbstractButton* choice : m_choices->buttons())
        if (choice->text() == caption)
            choice->click();
}

QWidget* Tyeni_database::currentPage() const
{
    return m_pages->currentWidget();
}

void Tyeni_database::showStep(int step)
{
    m_step = step;
    const QString name = m_steps[step];
    // The page is looked up among the dialog's children by the step's name.
    m_pages->setCurrentWidget(findChild<QWidget*>(name));
    m_back->setEnabled(step > 0);
    // On the last step, Next reads Bitir. Its accessible name is its text without the '&'
    // mnemonic.
    const bool last = step == m_steps.size() - 1;
    m_next->setText(last ? QStringLiteral("&Bitir") : QStringLiteral("&İleri >"));
    m_next->setAccessibleName(QString(m_next->text()).remove(u'&'));
    // Entering Datalar refreshes the data page from the shared connection.
    if (name == u"Datalar")
        m_data->refresh();
}

void Tyeni_database::goNext()
{
    if (m_step == m_steps.size() - 1) {
        finish();
        return;
    }
    // The page being left gets its leave call on every forward step, before the connection check.
    if (auto* source = qobject_cast<SourcePage*>(currentPage()))
        source->leave();
    // Without an open connection, the wizard warns and returns to the first step instead of
    // showing Datalar.
    if (m_steps[m_step + 1] == u"Datalar" && !m_connection.isOpen()) {
        showWarning(this, NoDataMessage);
        showStep(0);
        return;
    }
    showStep(m_step + 1);
}

void Tyeni_database::goBack()
{
    if (m_step > 0)
        showStep(m_step - 1);
}

void Tyeni_database::takeTextRoute()
{
    // Selects the text kind as if it were chosen on Default, and jumps to step 1, the first text
    // page.
    m_choices->button(TextChoice)->setChecked(true);
    m_steps = stepsOf(Choices[TextChoice]);
    showStep(1);
}

void Tyeni_database::finish()
{
    QString error;
    // A closed connection skips the write and still accepts. A failed write shows the message and
    // keeps the wizard open.
    if (m_connection.isOpen() && !writeSourceToPaper(m_connection, m_paper, &error)) {
        QMessageBox::critical(this, QString::fromUtf16(ErrorCaption),
                              QString::fromUtf16(PasswordNotKeptMessage) + error);
        return;
    }
    accept();
}

bool runConnectionWizard(QWidget* parent, PaperOptions& paper)
{
    Tyeni_database wizard(paper, parent);
    // True only when finish accepted the dialog.
    return wizard.exec() == QDialog::Accepted;
}

} // namespace kalvora::app::wizard
