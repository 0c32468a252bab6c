/*
 * Builds the wizard's custom sheet page: the shared geometry spins, a sheet settings group and the
 * sheet picture, laid out in one grid. connectSpins ties each spin's valueChanged to the matching
 * picture setter, so the picture follows every edit. loadSheet only sets spin values and relies on
 * those connections to update the picture. The picture must exist before connectSpins runs,
 * because writeInto captures it.
 */
#include "designer/newlabel/CustomSheetPage.h"

#include "surface/sheet/SheetPicture.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>

namespace kalvora::app {

namespace {

using Picture = surface::TSayfaOzellikleri;

// The lambda captures the picture and the member setter; its auto parameter accepts the int or
// double that either spin type emits and converts it to the setter's Value. The picture is the
// connection's context, so the connection ends when the picture is destroyed.
template <typename Spin, typename Value> void writeInto(Spin* spin, Picture* picture, void (Picture::*setter)(Value))
{
    QObject::connect(spin, &Spin::valueChanged, picture, [picture, setter](auto v) { (picture->*setter)(Value(v)); });
}

} // namespace

CustomSheetPage::CustomSheetPage(QWidget* parent) : QWidget(parent), m_spins(makeGeometrySpins(this))
{
    setObjectName(QStringLiteral("Bes"));
    m_picture = new Picture(this);
    m_picture->setObjectName(QStringLiteral("Paintozel"));
    m_picture->setAccessibleName(QStringLiteral("Etiket Sayfası"));
    m_picture->setTipi(surface::TSekilType::stKoseli);
    // A fixed size equal to the size hint keeps the grid layout from stretching the picture.
    m_picture->setFixedSize(m_picture->sizeHint());

    auto* layout = new QGridLayout(this);
    // The four groups fill columns 0 and 1, two to a column: group i goes to row i % 2 and column
    // i / 2, so group 3 lands in row 1, column 1.
    for (int i = 0; i < m_spins.groups.size(); ++i)
        layout->addWidget(m_spins.groups[i], i % 2, i / 2);
    // The sheet group and the picture each span both rows, in columns 2 and 3.
    layout->addWidget(makeSheetGroup(), 0, 2, 2, 1);
    layout->addWidget(m_picture, 0, 3, 2, 1, Qt::AlignTop);
    // The spins already hold their defaults when they are connected; those values do not reach the
    // picture through the connections, which carry only later changes.
    connectSpins();
}

QWidget* CustomSheetPage::makeSheetGroup()
{
    // The sheet lengths start at 210 by 297, step by 0.5 and range from 0 to 5000.
    m_sayfaGenislik = lengthSpin(this, QStringLiteral("Genişlik "), "sayfaGenislik", 210, 0.5, 5000);
    m_sayfaYukseklik = lengthSpin(this, QStringLiteral("Yükseklik"), "sayfaYukseklik", 297, 0.5, 5000);
    m_etiketSayisi = countSpin(this, QStringLiteral("Etiket Sayısı"), "etiketSayisi", 12, 1, 100000);
    m_etiketTekrari = countSpin(this, QStringLiteral("Etiket Tekrarı"), "etiketTekrari", 1, 1, 3000);
    m_etiketKose = countSpin(this, QStringLiteral("Etiket Köşe"), "etiketKose", 1, 1, 3000);
    QGroupBox* group = spinGroup(this, QStringLiteral(" Sayfa Ayarları "),
                                 {m_sayfaGenislik, m_sayfaYukseklik, m_etiketSayisi, m_etiketTekrari, m_etiketKose});
    m_dikey = new QRadioButton(QStringLiteral("Dikey"), group);
    m_yatay = new QRadioButton(QStringLiteral("Yatay"), group);
    m_dikey->setChecked(true);
    auto* directions = new QHBoxLayout;
    directions->addWidget(m_dikey);
    directions->addWidget(m_yatay);
    // spinGroup gave the group a QFormLayout, so this cast holds; the two radio buttons take a
    // full row under the spins.
    static_cast<QFormLayout*>(group->layout())->addRow(directions);
    return group;
}

void CustomSheetPage::connectSpins()
{
    writeInto(m_spins.genislik, m_picture, &Picture::setEtiketGenislik);
    writeInto(m_spins.yukseklik, m_picture, &Picture::setEtiketYukseklik);
    writeInto(m_spins.yatay, m_picture, &Picture::setYarayAralik);
    writeInto(m_spins.dikey, m_picture, &Picture::setDikeyAralik);
    writeInto(m_spins.sol, m_picture, &Picture::setSolBosluk);
    writeInto(m_spins.ust, m_picture, &Picture::setUstBosluk);
    writeInto(m_spins.satir, m_picture, &Picture::setSatir);
    writeInto(m_spins.sutun, m_picture, &Picture::setSutun);
    writeInto(m_sayfaGenislik, m_picture, &Picture::setSayfaGenislik);
    writeInto(m_sayfaYukseklik, m_picture, &Picture::setSayfaYukseklik);
    writeInto(m_etiketSayisi, m_picture, &Picture::setEtiketSayisi);
    writeInto(m_etiketTekrari, m_picture, &Picture::setTekrarSayisi);
    writeInto(m_etiketKose, m_picture, &Picture::setKose);
    // Only "Dikey" is connected. Its toggled signal fires both when it is checked and when it is
    // unchecked, so picking "Yatay" also reaches the picture through it.
    connect(m_dikey, &QRadioButton::toggled, this,
            [this](bool on) { m_picture->setYon(on ? surface::TSayfaYon::yDikey : surface::TSayfaYon::yYatay); });
}

void CustomSheetPage::loadSheet(const surface::SheetGrid& grid)
{
    // Each value that changes emits valueChanged and so reaches the picture; the count, repeat and
    // corner spins keep their values.
    m_spins.load(grid);
    m_sayfaGenislik->setValue(grid.SayfaGenislik);
    m_sayfaYukseklik->setValue(grid.SayfaYukseklik);
}

} // namespace kalvora::app
