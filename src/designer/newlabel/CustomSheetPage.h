#pragma once

#include "designer/newlabel/GeometrySpins.h"

#include <QWidget>

class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

namespace kalvora::surface {
class TSayfaOzellikleri;
}

namespace kalvora::app {

// The wizard's page "Bes": the custom sheet. Every spin writes its value into the sheet picture
// `Paintozel` at once; "Dikey" and "Yatay" turn the picture (its values swap, the spins keep
// theirs).
class CustomSheetPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomSheetPage(QWidget* parent = nullptr);

    const GeometrySpins& spins() const { return m_spins; }
    QDoubleSpinBox* sayfaGenislik() const { return m_sayfaGenislik; }
    QDoubleSpinBox* sayfaYukseklik() const { return m_sayfaYukseklik; }
    QSpinBox* etiketSayisi() const { return m_etiketSayisi; }
    QSpinBox* etiketTekrari() const { return m_etiketTekrari; }
    QSpinBox* etiketKose() const { return m_etiketKose; }
    QRadioButton* dikey() const { return m_dikey; }
    QRadioButton* yatay() const { return m_yatay; }
    surface::TSayfaOzellikleri* Paintozel() const { return m_picture; }

    // The spins take the sheet: label size, gaps, margins, rows, columns and sheet size.
    void loadSheet(const surface::SheetGrid& grid);

private:
    QWidget* makeSheetGroup();
    void connectSpins();

    GeometrySpins m_spins;
    QDoubleSpinBox* m_sayfaGenislik = nullptr;
    QDoubleSpinBox* m_sayfaYukseklik = nullptr;
    QSpinBox* m_etiketSayisi = nullptr;
    QSpinBox* m_etiketTekrari = nullptr;
    QSpinBox* m_etiketKose = nullptr;
    QRadioButton* m_dikey = nullptr;
    QRadioButton* m_yatay = nullptr;
    surface::TSayfaOzellikleri* m_picture = nullptr;
};

} // namespace kalvora::app
