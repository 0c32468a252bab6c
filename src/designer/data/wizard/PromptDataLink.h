#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

namespace kalvora::app::wizard {

// The data-link dialog: the kind of source, the fields that kind reads, the raw connection string
// and "Bağlantıyı Sına". The string is shown and edited without its password; the password
// has a masked box of its own and is joined back only into the string the dialog returns.
class PromptDataLinkDialog : public QDialog {
    Q_OBJECT
public:
    PromptDataLinkDialog(const QString& initial, QWidget* parent = nullptr);

    // The edited string with the password joined in.
    QString connectionString() const;
    // The string as shown (never with the password).
    QString shownString() const;

    QComboBox* kindBox() const { return m_kind; }
    QLineEdit* field(const QString& key) const;
    QLineEdit* passwordBox() const { return m_password; }
    QPlainTextEdit* rawBox() const { return m_raw; }
    // "Bağlantıyı Sına": opens the source once and tells the driver's answer in a box.
    void testConnection();

private:
    void buildFields();
    void kindChosen(int index);
    void fieldEdited(const QString& key, const QString& value);
    void rawEdited();
    void showFields();
    // Only the fields the chosen kind reads are shown.
    void showFieldsOfKind();

    QComboBox* m_kind = nullptr;
    QFormLayout* m_fields = nullptr;
    QList<std::pair<QString, QLineEdit*>> m_edits;
    QLineEdit* m_password = nullptr;
    QPlainTextEdit* m_raw = nullptr;
    bool m_syncing = false;
};

// Lets the user edit `initial`; the edited string (password joined in) when confirmed.
std::optional<QString> PromptDataLink(QWidget* parent, const QString& initial);

} // namespace kalvora::app::wizard
