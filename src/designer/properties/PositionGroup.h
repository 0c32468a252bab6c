#pragma once

#include <QWidget>

class QDoubleSpinBox;

namespace kalvora {
class Block;
}

namespace kalvora::properties {

// How the position fields count: the property dialogs use 2 decimals in steps of 0.1 with the
// angle; the symbol dialog 1 decimal in steps of 0.5 from 0 to 500, without it.
struct PositionFormat {
    int decimals = 2;
    double step = 0.1;
    double minimum = -10000;
    double maximum = 10000;
    bool angle = true;
};

// "X: ", "Y: ", "Genişlik: ", "Yükseklik: ", "Açı: ": a block's Left, Top, Width, Height (document
// unit) and Angle (degrees).
class PositionGroup : public QWidget {
    Q_OBJECT
public:
    explicit PositionGroup(QWidget* parent, PositionFormat format = {});

    void showBlock(const Block& block);
    void apply(Block& block) const;

    QDoubleSpinBox* x() const { return m_fields[0]; }
    QDoubleSpinBox* y() const { return m_fields[1]; }
    QDoubleSpinBox* genislik() const { return m_fields[2]; }
    QDoubleSpinBox* yukseklik() const { return m_fields[3]; }
    QDoubleSpinBox* aci() const { return m_fields[4]; } // null without the angle

private:
    QDoubleSpinBox* m_fields[5] = {};
};

} // namespace kalvora::properties
