#pragma once

#include <QDialog>

class QLabel;

namespace kalvora::app {

// The progress window of a print or preview run: caption "Durum", one label in bold Courier New
// whose two lines show the label and sheet numbers. Its tag turns from 0 to 1 when the user
// closes it, which is how the preview and the print run learn that they should stop. While it
// is shown it keeps the user away from the other windows, so the document stays as the run
// found it.
class Tgosteronizleme : public QDialog {
    Q_OBJECT
public:
    explicit Tgosteronizleme(QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    // Lines are separated by a carriage return or a line feed.
    void setStatus(const QString& text);
    QString status() const;
    QLabel* label() const { return m_label; }

    // Shows the window centred on the screen without waiting for it.
    void showCentred();
    // After a label: in front, repainted, pending window events handled.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLabel* m_label;
    int m_tag = 0;
};

} // namespace kalvora::app
