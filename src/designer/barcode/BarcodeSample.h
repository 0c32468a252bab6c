#pragma once

#include "designer/barcode/BlockSample.h"

#include <QWidget>

class QLabel;

namespace kalvora::dialogs {

// The live sample of the barcode dialogs: the block as it will print, scaled to fit, with the
// encoder's reason under it when the value cannot be encoded. Drawn again on `redraw`.
class BarcodeSample : public QWidget {
    Q_OBJECT
public:
    explicit BarcodeSample(QWidget* parent = nullptr);

    void redraw(Block& block);

    const BlockSample& sample() const { return m_sample; }
    QLabel* errorLabel() const { return m_error; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureArea() const;

    BlockSample m_sample;
    QLabel* m_error = nullptr;
};

} // namespace kalvora::dialogs
