/*
 * Edits a connection string as a kind, a set of fields, a password and the raw text, and keeps all
 * of them in step. The raw text leads: choosing a kind or editing a field rewrites it, and any
 * change to it refills the fields and the kind unless m_syncing is set. The password lives only in
 * the masked box, and connectionString adds it back. PromptDataLink runs the dialog modally and
 * returns the full string, or nothing when it is cancelled.
 */
#include "designer/data/wizard/PromptDataLink.h"

#include "data/SourceKind.h"
#include "designer/data/wizard/SourceErrors.h"
#include "designer/data/wizard/WizardConnection.h"
#include "designer/data/wizard/WizardTexts.h"
#include "script/ConnectionPassword.h"
#include "script/ConnectionString.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace kalvora::app::wizard {

namespace {

using script::ConnectionString;

struct LinkKind {
    data::SourceKind kind;
    const char16_t* caption;
    const char16_t* provider;
    const char16_t* keys; // the fields the kind reads, separated by '|'
};

// This order is the order of the kind box, so a box index is an index into this array.
constexpr std::array<LinkKind, 9> LinkKinds{{
    {data::SourceKind::Sqlite, u"SQLite", u"SQLite", u"Data Source"},
    {data::SourceKind::PostgreSql, u"PostgreSQL", u"PostgreSQL", u"Data Source|Port|Initial Catalog|User ID"},
    {data::SourceKind::SqlServer, u"Microsoft SQL Server (FreeTDS)", u"SQLOLEDB.1",
     u"Data Source|Port|Initial Catalog|User ID"},
    {data::SourceKind::Odbc, u"ODBC Veri Kaynağı", u"MSDASQL.1", u"Data Source|User ID|Extended Properties"},
    {data::SourceKind::Access, u"Microsoft Access", u"Microsoft.Jet.OLEDB.4.0", u"Data Source"},
    {data::SourceKind::Excel, u"Microsoft Excel", u"Microsoft.ACE.OLEDB.12.0", u"Data Source|Extended Properties"},
    {data::SourceKind::TextFiles, u"Yazı Dosyası", u"Text", u"Data Source|Separator|Decimal|Header|Unicode"},
    {data::SourceKind::Dbase, u"Dbase", u"Microsoft.Jet.OLEDB.4.0", u"Data Source|Extended Properties"},
    {data::SourceKind::Paradox, u"Paradox", u"Microsoft.Jet.OLEDB.4.0", u"Data Source|Extended Properties"},
}};

// The keys a person fills in, with their captions; "Provider" follows the kind and the password
// has its own box.
struct FieldCaption {
    const char16_t* key;
    const char16_t* caption;
};

// Every field gets a row; showFieldsOfKind hides those that the chosen kind does not list in its
// keys.
constexpr std::array<FieldCaption, 9> Fields{{
    {u"Data Source", u"Kaynak (dosya, dizin, sunucu veya DSN):"},
    {u"Port", u"Port:"},
    {u"Initial Catalog", u"Veritabanı:"},
    {u"User ID", u"Kullanıcı:"},
    {u"Extended Properties", u"Ek Özellikler:"},
    {u"Separator", u"Alan Ayracı:"},
    {u"Decimal", u"Ondalık Ayırıcı:"},
    {u"Header", u"İlk satır Başlık (Yes/No):"},
    {u"Unicode", u"Unicode (Yes/No):"},
}};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

PromptDataLinkDialog::PromptDataLinkDialog(const QString& initial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PromptDataLink"));
    setWindowTitle(QStringLiteral("Veri Bağlantısı Özellikleri"));
    auto* layout = new QVBoxLayout(this);
    auto* kindRow = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setAccessibleName(QStringLiteral("Bağlantı Türü:"));
    for (const LinkKind& k : LinkKinds)
        m_kind->addItem(text(k.caption));
    kindRow->addRow(QStringLiteral("Bağlantı Türü:"), m_kind);
    layout->addLayout(kindRow);
    m_fields = new QFormLayout;
    layout->addLayout(m_fields);
    buildFields();
    m_raw = new QPlainTextEdit(this);
    m_raw->setAccessibleName(QStringLiteral("Bağlantı Dizesi:"));
    m_raw->setMaximumHeight(80);
    layout->addWidget(new QLabel(QStringLiteral("Bağlantı Dizesi:"), this));
    layout->addWidget(m_raw);
    auto* test = new QPushButton(QStringLiteral("Bağlantıyı Sına"), this);
    test->setAccessibleName(test->text());
    layout->addWidget(test, 0, Qt::AlignLeft);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Vazgeç"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    // The password is split off before the raw text is set, so it never shows in the raw box.
    const script::SplitConnection split = script::splitPassword(initial);
    m_password->setText(split.password);
    m_raw->setPlainText(split.withoutPassword);
    // Called directly because the signals are connected only afterwards, so the initial string
    // fills the fields and the kind.
    rawEdited();
    // activated fires only on a user's choice, so showFields setting the current index does not
    // call kindChosen again.
    connect(m_kind, &QComboBox::activated, this, &PromptDataLinkDialog::kindChosen);
    connect(m_raw, &QPlainTextEdit::textChanged, this, &PromptDataLinkDialog::rawEdited);
    connect(test, &QPushButton::clicked, this, &PromptDataLinkDialog::testConnection);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PromptDataLinkDialog::buildFields()
{
    for (const FieldCaption& f : Fields) {
        auto* edit = new QLineEdit(this);
        edit->setAccessibleName(text(f.caption));
        const QString key = text(f.key);
        m_fields->addRow(text(f.caption), edit);
        m_edits.append({key, edit});
        // textEdited fires on typing, not on setText, so showFields refilling the boxes does not
        // loop back here. key is captured by value for each field.
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& value) { fieldEdited(key, value); });
    }
    // The password box is made here so that the constructor can fill it right after buildFields.
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setAccessibleName(QStringLiteral("Parola:"));
    m_fields->addRow(QStringLiteral("Parola:"), m_password);
}

QLineEdit* PromptDataLinkDialog::field(const QString& key) const
{
    for (const auto& [k, edit] : m_edits)
        if (k == key)
            return edit;
    // Returns nullptr for a key that has no box.
    return nullptr;
}

QString PromptDataLinkDialog::shownString() const
{
    return m_raw->toPlainText().trimmed();
}

QString PromptDataLinkDialog::connectionString() const
{
    // With no password typed, the shown string is returned as it is. Otherwise the string is
    // parsed and a Password value is set on it.
    if (m_password->text().isEmpty())
        return shownString();
    ConnectionString cs = ConnectionString::parse(shownString());
    cs.set(QStringLiteral("Password"), m_password->text());
    return cs.toString();
}

void PromptDataLinkDialog::kindChosen(int index)
{
    ConnectionString cs = ConnectionString::parse(shownString());
    // Only Provider changes. The resulting textChanged then refills the fields and the kind from
    // the new string.
    cs.set(QStringLiteral("Provider"), text(LinkKinds[std::size_t(index)].provider));
    m_raw->setPlainText(cs.toString());
}

void PromptDataLinkDialog::fieldEdited(const QString& key, const QString& value)
{
    ConnectionString cs = ConnectionString::parse(shownString());
    // An emptied field removes its key instead of keeping it with an empty value.
    if (value.isEmpty())
        cs.remove(key);
    else
        cs.set(key, value);
    // m_syncing stops rawEdited from refilling the boxes, which would overwrite the box being
    // typed in.
    m_syncing = true;
    m_raw->setPlainText(cs.toString());
    m_syncing = false;
}

void PromptDataLinkDialog::rawEdited()
{
    if (!m_syncing)
        showFields();
}

// The fields and the kind as the raw string names them; a password typed into the raw string
// moves into the masked box.
void PromptDataLinkDialog::showFields()
{
    const script::SplitConnection split = script::splitPassword(shownString());
    if (split.hadPassword) {
        m_password->setText(split.password);
        m_raw->setPlainText(split.withoutPassword);
        return; // setPlainText comes back here
    }
    const ConnectionString cs = ConnectionString::parse(split.withoutPassword);
    // Each box is set from the parsed string.
    for (const auto& [key, edit] : m_edits)
        edit->setText(cs.value(key));
    // At most one entry matches, since each kind appears once; with no match the box keeps its
    // current kind.
    const data::SourceKind kind = data::sourceKindOf(cs);
    for (std::size_t i = 0; i < LinkKinds.size(); ++i)
        if (LinkKinds[i].kind == kind)
            m_kind->setCurrentIndex(int(i));
    showFieldsOfKind();
}

void PromptDataLinkDialog::showFieldsOfKind()
{
    // For example, the SQLite kind lists only "Data Source", so every other field row is hidden.
    const QStringList keys = text(LinkKinds[std::size_t(m_kind->currentIndex())].keys).split(u'|');
    for (const auto& [key, edit] : m_edits)
        m_fields->setRowVisible(edit, keys.contains(key));
}

void PromptDataLinkDialog::testConnection()
{
    // A separate connection leaves the wizard's connection as it was. The string tested includes
    // the password.
    WizardConnection probe;
    QString error;
    if (!probe.connect(connectionString(), &error)) {
        showConnectError(this, error);
        return;
    }
    QMessageBox::information(this, windowTitle(), text(ConnectedMessage));
}

std::optional<QString> PromptDataLink(QWidget* parent, const QString& initial)
{
    PromptDataLinkDialog dialog(initial, parent);
    // Rejecting or closing the dialog gives std::nullopt, which callers treat as no change.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.connectionString();
}

} // namespace kalvora::app::wizard
