#pragma once

#include <QComboBox>

namespace kalvora {

// A drop-down of the installed font families, as fontconfig lists them.
class TGdiplusFontList : public QComboBox {
    Q_OBJECT
public:
    explicit TGdiplusFontList(QWidget* parent = nullptr);
    // Selects `family` when it is listed, else shows nothing.
    void setFamily(const QString& family);
};

} // namespace kalvora
