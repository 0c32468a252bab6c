#pragma once

#include "designer/newlabel/GeometrySpins.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kalvora {
class BlockDocument;
}
namespace kalvora::surface {
class TSayfaOzellikleri;
}

namespace kalvora::app {

// The page setup "Sayfa Ayarları" for one document. Every activation reloads the fields from the
// document. The label count, repeat count, label name, a chosen paper and the direction act on
// the document at once; "&Tamam" writes the rest (result 1), "&Vazgeç" nothing more (result 2).
class Tn_sayfa : public QDialog {
    Q_OBJECT
public:
    explicit Tn_sayfa(BlockDocument& document, QWidget* parent = nullptr);

    QLineEdit* etiketAdi() const { return m_etiketAdi; }
    QTabWidget* tabs() const { return m_tabs; }
    const GeometrySpins& spins() const { return m_spins; }
    QSpinBox* etiketSayisi() const { return m_etiketSayisi; }
    QSpinBox* tekrarlananSayi() const { return m_tekrarlananSayi; }
    QComboBox* tekrarAlani() const { return m_tekrarAlani; }
    QDoubleSpinBox* sayfaGenislik() const { return m_sayfaGenislik; }
    QDoubleSpinBox* sayfaYukseklik() const { return m_sayfaYukseklik; }
    QComboBox* sayfaAdi() const { return m_sayfaAdi; }
    QRadioButton* dikey() const { return m_dikey; }
    QRadioButton* yatay() const { return m_yatay; }
    surface::TSayfaOzellikleri* picture() const { return m_picture; }

    // Loads every field from the document (done on each activation).
    void reload();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* makeLabelTab();
    QWidget* makeSheetTab();
    QWidget* makeButtons();
    void connectFields();
    void setUnitSteps();
    void loadRepeatFields();
    void refreshPicture();
    void choosePaper(int index);
    void chooseDirection(bool landscape);
    void writeCounts();
    void accept() override;

    BlockDocument& m_document;
    bool m_loading = false;
    GeometrySpins m_spins;
    QLineEdit* m_etiketAdi = nullptr;
    QTabWidget* m_tabs = nullptr;
    QSpinBox* m_etiketSayisi = nullptr;
    QSpinBox* m_tekrarlananSayi = nullptr;
    QComboBox* m_tekrarAlani = nullptr;
    QDoubleSpinBox* m_sayfaGenislik = nullptr;
    QDoubleSpinBox* m_sayfaYukseklik = nullptr;
    QComboBox* m_sayfaAdi = nullptr;
    QRadioButton* m_dikey = nullptr;
    QRadioButton* m_yatay = nullptr;
    QCheckBox* m_kenarGoster = nullptr;
    surface::TSayfaOzellikleri* m_picture = nullptr;
};

} // namespace kalvora::app
