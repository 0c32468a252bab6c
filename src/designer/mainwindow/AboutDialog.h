#pragma once

#include <QDialog>

namespace kalvora::app {

// The about box: borderless, the product picture, the version, contact lines and a link to the
// manual.
class Thakkinda : public QDialog {
    Q_OBJECT
public:
    explicit Thakkinda(const QString& helpFile, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kalvora::app
