#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kalvora::app {

// "Etiket Açıklama": a memo with "Tamam" (result 1) and "Vazgeç" (result 2).
class Tformetiketaciklama : public QDialog {
    Q_OBJECT
public:
    explicit Tformetiketaciklama(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QPlainTextEdit* m_memo;
};

} // namespace kalvora::app
