#pragma once

#include "surface/BlockEditor.h"

#include <QDialog>

namespace kalvora::app {

class Tbaslik;

// Tsecimformu: the borderless pop-up that asks what a dropped database field becomes, "Yazı"
// (result 2) above "Barkod" (result 1). Escape or a click outside closes it with neither.
class Tsecimformu final : public QDialog {
    Q_OBJECT
public:
    static constexpr int BarcodeResult = 1;
    static constexpr int TextResult = 2;

    explicit Tsecimformu(QWidget* parent = nullptr);

    Tbaslik* textHeader() const { return m_text; }
    Tbaslik* barcodeHeader() const { return m_barcode; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tbaslik* m_text = nullptr;
    Tbaslik* m_barcode = nullptr;
};

// Shows the chooser with its top-left corner at `topLeft` (global) and waits for the answer.
TBlockEditor::FieldDropChoice chooseFieldDrop(QWidget* parent, const QPoint& topLeft);

} // namespace kalvora::app
