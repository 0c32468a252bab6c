#pragma once

#include "designer/barcode/Gs1Check.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace kalvora::dialogs {

// The memo of a GS1 element string that checks it as it is typed: every identifier read is
// listed with its name (and the right check digit of SSCC, GTIN and GLN), the first error is
// underlined where it stands and its message shown under the list.
class Gs1Memo : public QWidget {
    Q_OBJECT
public:
    explicit Gs1Memo(QWidget* parent = nullptr);
    // Checks a memo that stands elsewhere (a dialog's source memo): only the list and the
    // message are laid out here.
    Gs1Memo(QPlainTextEdit* memo, QWidget* parent);

    // Off: nothing is checked, listed or underlined (the memo holds no element string now).
    void setChecking(bool on);

    QString text() const;
    void setText(const QString& text);
    const Gs1Check& check() const { return m_check; }

    QPlainTextEdit* memo() const { return m_memo; }
    QListWidget* elements() const { return m_elements; }
    QLabel* message() const { return m_message; }

signals:
    void textChanged();

private:
    void build(QPlainTextEdit* memo, bool ownMemo);
    void recheck();
    void underline(int position, int length);

    Gs1Check m_check;
    bool m_checking = true;
    QPlainTextEdit* m_memo = nullptr;
    QListWidget* m_elements = nullptr;
    QLabel* m_message = nullptr;
};

// How the list shows an element: "(01) GTIN: 09506000134352  kontrol hanesi: 2".
QString gs1ElementLine(const Gs1Element& element);

} // namespace kalvora::dialogs
