#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace kalvora::app {

// The wizard's page "Iki": the printer list and "Özellikleri".
class PrinterPage : public QWidget {
    Q_OBJECT
public:
    explicit PrinterPage(QWidget* parent = nullptr);

    QListWidget* listeyazici() const { return m_list; }
    QPushButton* ozellikleri() const { return m_properties; }
    QString selectedPrinter() const;

    // Fills the list and selects `preferred`, or the first entry when it is not listed.
    void fill(const QStringList& printers, const QString& preferred);

private:
    QListWidget* m_list = nullptr;
    QPushButton* m_properties = nullptr;
};

} // namespace kalvora::app
