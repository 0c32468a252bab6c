/*
 * Builds the pages for sources that live in a single file. FilePage turns the file name into a
 * connection string through its Builder, or through AccessPage's conString override, and hands
 * that string to connectTo. Typing a name and pressing "Al", or picking a file with "Gözat", both
 * end at that call. AccessPage adds login boxes and "Gelişmiş", which splits the edited string
 * back into those boxes. makeExcelPage and makeSqlitePage build FilePages that differ only in
 * name, hint, filter and builder.
 */
#include "designer/data/wizard/FilePages.h"

#include "designer/data/wizard/ConnectionStrings.h"
#include "designer/data/wizard/PromptDataLink.h"
#include "script/ConnectionString.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvora::app::wizard {

namespace {

QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(name);
    return edit;
}

} // namespace

FilePage::FilePage(const QString& name, WizardConnection& connection, const QString& hint, const QString& filter,
                   Builder build, QWidget* parent)
    : SourcePage(name, connection, parent), m_filter(filter), m_build(std::move(build))
{
    m_layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_file = lineEdit(QStringLiteral("Dosya Adı:"), this);
    m_file->setPlaceholderText(hint);
    m_file->setToolTip(hint);
    auto* browseButton = namedButton(QStringLiteral("Gözat"), this);
    auto* takeButton = namedButton(QStringLiteral("Al"), this);
    row->addWidget(new QLabel(QStringLiteral("Dosya Adı:"), this));
    row->addWidget(m_file, 1);
    row->addWidget(browseButton);
    row->addWidget(takeButton);
    m_layout->addLayout(row);
    addTableList(m_layout);
    connect(browseButton, &QPushButton::clicked, this, &FilePage::browse);
    // A lambda is used because clicked passes its checked flag, which would otherwise arrive as
    // take's quiet argument; this way the button always reports errors.
    connect(takeButton, &QPushButton::clicked, this, [this] { take(); });
}

QString FilePage::fileName() const
{
    // Trimming keeps stray spaces around a pasted path out of the builder.
    return m_file->text().trimmed();
}

bool FilePage::take(bool quiet)
{
    return connectTo(conString(), quiet);
}

void FilePage::browse()
{
    // The dialog starts at the current name. Cancelling returns an empty string and leaves the box
    // and the connection as they were.
    const QString file = QFileDialog::getOpenFileName(this, QString(), fileName(), m_filter);
    if (file.isEmpty())
        return;
    m_file->setText(file);
    // Connects at once without showing errors.
    take(true);
}

AccessPage::AccessPage(WizardConnection& connection, QWidget* parent)
    : FilePage(QStringLiteral("Access1"), connection, QStringLiteral("Access dosyası"),
               QStringLiteral("MsAccess (*.mdb*)"), {}, parent)
{
    auto* login = new QFormLayout;
    m_user = lineEdit(QStringLiteral("Kullanıcı Adı:"), this);
    m_password = lineEdit(QStringLiteral("Parola:"), this);
    m_password->setEchoMode(QLineEdit::Password);
    login->addRow(new QLabel(QStringLiteral("Gerekirse Oturum Açma Bilgilerini Girin"), this));
    login->addRow(QStringLiteral("Kullanıcı Adı:"), m_user);
    login->addRow(QStringLiteral("Parola:"), m_password);
    auto* advancedButton = namedButton(QStringLiteral("Gelişmiş"), this);
    login->addRow(advancedButton);
    // Index 1 puts the login rows right below the file row, ahead of what addTableList added.
    m_layout->insertLayout(1, login);
    connect(advancedButton, &QPushButton::clicked, this, &AccessPage::advanced);
}

QString AccessPage::conString() const
{
    return accessString(fileName(), m_user->text(), m_password->text());
}

void AccessPage::advanced()
{
    const std::optional<QString> edited = PromptDataLink(this, conString());
    if (!edited)
        return;
    const script::ConnectionString cs = script::ConnectionString::parse(*edited);
    // Copies the edited string's values back into the boxes, then connects with the edited string
    // itself, so keys the boxes do not hold stay in the connection.
    fileBox()->setText(cs.value(u"Data Source"));
    m_user->setText(cs.value(u"User ID"));
    m_password->setText(cs.value(u"Password"));
    connectTo(*edited);
}

FilePage* makeExcelPage(WizardConnection& connection, QWidget* parent)
{
    return new FilePage(QStringLiteral("Excel1"), connection, QStringLiteral("Excel dosyası"),
                        QStringLiteral("Ms Excel (*.xls*)"), excelString, parent);
}

FilePage* makeSqlitePage(WizardConnection& connection, QWidget* parent)
{
    return new FilePage(QStringLiteral("Sqlite"), connection, QStringLiteral("SQLite veritabanı dosyası"),
                        QStringLiteral("SQLite (*.sqlite *.sqlite3 *.db);;Tüm dosyalar (*)"), sqliteString, parent);
}

} // namespace kalvora::app::wizard
