/*
 * Adds the curve settings to the shared text dialog. The constructor puts an " Eğri " group on the
 * position page with the ellipse and guide checks only for the arch form. For the Bézier form it
 * leaves m_ellipse and m_guide null, and showBlock and apply test them before use. showBlock lets
 * the base dialog fill its pages first and then copies the curve fields of a CurvedText; apply
 * writes them back. A block that is no CurvedText is left to the base in showBlock and is not
 * touched in apply.
 */
#include "designer/properties/CurvedTextProperties.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/SourceGroup.h"
#include "model/document/Block.h"
#include "model/text/CurvedText.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>

#include <cmath>

namespace kalvora::properties {

namespace {

QDoubleSpinBox* distanceField(QWidget* parent, const QString& name)
{
    auto* field = new QDoubleSpinBox(parent);
    // The same range and precision serve both the letter spacing and the outward distance.
    field->setRange(-1000, 1000);
    field->setDecimals(2);
    field->setAccessibleName(name);
    return field;
}

} // namespace

CurvedTextProperties::CurvedTextProperties(Curve curve, const SourceHooks& hooks, QWidget* parent)
    : TextPropertiesDialog(curve == Curve::Arch ? QStringLiteral("Tbeziertext_ozellik") : QStringLiteral("Tcurvedtext"),
                           FontParts{true, false, false}, hooks, parent)
{
    auto* box = new QGroupBox(QStringLiteral(" Eğri "), positionPage());
    auto* form = new QFormLayout(box);
    m_reversed = check(QStringLiteral("Ters"));
    form->addRow(m_reversed);
    m_spacing = distanceField(box, QStringLiteral("Harf Aralığı"));
    form->addRow(QStringLiteral("Harf Aralığı"), m_spacing);
    m_distance = distanceField(box, QStringLiteral("Dışa Uzaklık"));
    form->addRow(QStringLiteral("Dışa Uzaklık"), m_distance);
    if (curve == Curve::Arch) {
        m_ellipse = check(QStringLiteral("Elips"));
        form->addRow(m_ellipse);
    }
    m_distanceAuto = check(QStringLiteral("Merkeze Uzaklık Otomatik"));
    form->addRow(m_distanceAuto);
    m_spacingAuto = check(QStringLiteral("Harf Arası Otomatik"));
    form->addRow(m_spacingAuto);
    if (curve == Curve::Arch) {
        m_guide = check(QStringLiteral("Kılavuz Çizgisini Göster"));
        form->addRow(m_guide);
    }
    positionPage()->layout()->addWidget(box);
}

QCheckBox* CurvedTextProperties::check(const QString& caption)
{
    // Parented to the position page at creation; adding it to the form moves it into the group
    // box.
    return new QCheckBox(caption, positionPage());
}

void CurvedTextProperties::showBlock(Block& block, const PaperOptions* paper)
{
    TextPropertiesDialog::showBlock(block, paper);
    const auto* curved = dynamic_cast<const CurvedText*>(&block);
    if (!curved)
        return;
    m_reversed->setChecked(curved->Ters);
    m_spacing->setValue(curved->HarfAralik);
    m_distance->setValue(curved->Varalik);
    m_distanceAuto->setChecked(curved->VaralikOto);
    m_spacingAuto->setChecked(curved->HarfAralikOto);
    if (m_ellipse)
        m_ellipse->setChecked(curved->Tam);
    if (m_guide)
        m_guide->setChecked(curved->Kilavuz);
}

// Position, direction, the memo, font and colours, the source, the curve's settings, and at the
// end the checked source's text as the text on the curve.
void CurvedTextProperties::apply(Block& block)
{
    auto* curved = dynamic_cast<CurvedText*>(&block);
    if (!curved)
        return;
    position()->apply(block);
    curved->Ters = m_reversed->isChecked();
    // BezierTextYazi holds the memo text while font()->apply and source()->apply run; the text
    // that source()->apply returns replaces it on the last line.
    curved->BezierTextYazi = source()->memoText();
    font()->apply(block);
    const QString text = source()->apply(block);
    curved->HarfAralik = float(m_spacing->value());
    // The distance is stored as a whole number: lround takes 12.5 to 13 and -12.5 to -13.
    curved->Varalik = std::int32_t(std::lround(m_distance->value()));
    curved->VaralikOto = m_distanceAuto->isChecked();
    curved->HarfAralikOto = m_spacingAuto->isChecked();
    if (m_ellipse)
        curved->Tam = m_ellipse->isChecked();
    if (m_guide)
        curved->Kilavuz = m_guide->isChecked();
    curved->BezierTextYazi = text;
}

} // namespace kalvora::properties
