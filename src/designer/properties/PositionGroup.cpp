/*
 * Builds the spin boxes that show and edit a block's placement, one row per coordinate, and copies
 * values between them and a Block. The constructor decides from PositionFormat how many rows
 * exist. showBlock fills whichever rows exist, and apply writes them back in a fixed order.
 */
#include "designer/properties/PositionGroup.h"

#include "model/document/Block.h"

#include <QDoubleSpinBox>
#include <QFormLayout>

namespace kalvora::properties {

namespace {

QDoubleSpinBox* spinField(QWidget* parent, const QString& label, int decimals, double step, double minimum,
                          double maximum)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setDecimals(decimals);
    field->setSingleStep(step);
    field->setRange(minimum, maximum);
    // After trimming, chopped(1) drops the trailing colon, so "Genişlik: " becomes "Genişlik:" and
    // then "Genişlik".
    field->setAccessibleName(label.trimmed().chopped(1)); // "Genişlik: " reads "Genişlik"
    return field;
}

} // namespace

PositionGroup::PositionGroup(QWidget* parent, PositionFormat format) : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    const char* labels[] = {"X: ", "Y: ", "Genişlik: ", "Yükseklik: ", "Açı: "};
    // Without the angle, the fifth slot stays null; aci() returns that null, and showBlock and
    // apply both check for it.
    const int count = format.angle ? 5 : 4;
    for (int i = 0; i < count; ++i) {
        const QString label = QString::fromUtf8(labels[i]);
        const bool angle = i == 4;
        // The angle row ignores the format's limits and spans -360 to 360 degrees.
        m_fields[i] = spinField(this, label, format.decimals, format.step, angle ? -360 : format.minimum,
                                angle ? 360 : format.maximum);
        form->addRow(label, m_fields[i]);
    }
}

void PositionGroup::showBlock(const Block& block)
{
    const double values[] = {block.Left(), block.Top(), block.Width(), block.Height(), block.Angle()};
    for (int i = 0; i < 5; ++i) {
        if (m_fields[i])
            m_fields[i]->setValue(values[i]);
    }
}

// Left, Top, Width, Height, then Angle, each through its setter: the turn moves the origin.
void PositionGroup::apply(Block& block) const
{
    block.setLeft(x()->value());
    block.setTop(y()->value());
    block.setWidth(genislik()->value());
    block.setHeight(yukseklik()->value());
    if (aci())
        block.setAngle(aci()->value());
}

} // namespace kalvora::properties
