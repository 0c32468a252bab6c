#pragma once

#include "data/LabelCatalogue.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kalvora::surface {
class TSayfaOzellikleri;
}

namespace kalvora::app {

// The wizard's page "Uc": "Özel Ayar" or a stock of the label catalogue, chosen by brand and
// name (or found with the search box by brand, name or a size like "70x37") and shown on the
// sheet picture. With "Seçilen Yazıcıya Göre Listele" only sheets smaller than the printer's
// sheet are listed. The catalogue is opened the first time it is used.
class StockPage : public QWidget {
    Q_OBJECT
public:
    // `printerSheet` measures the selected printer's sheet in millimetres.
    StockPage(QString cataloguePath, std::function<QSizeF()> printerSheet, QWidget* parent = nullptr);
    ~StockPage() override;

    QRadioButton* ozelAyar() const { return m_ozelAyar; }
    QRadioButton* sablonlar() const { return m_sablonlar; }
    QCheckBox* yaziciyaGore() const { return m_yaziciyaGore; }
    QLineEdit* arama() const { return m_arama; }
    QListWidget* firmalar() const { return m_firmalar; }
    QListWidget* etiketler() const { return m_etiketler; }
    surface::TSayfaOzellikleri* PaintSayfa1() const { return m_picture; }
    QLabel* sizeCaption() const { return m_sizeCaption; }

private:
    void useCatalogue(bool on);
    void reload();
    void loadNames();
    void loadDetails();
    void showStock(const data::LabelStock& stock);
    data::SheetLimit limit() const;
    // The catalogue, opened on first use; null after its error was shown.
    const data::LabelCatalogue* catalogue();
    bool reportError(const QString& message);

    QString m_cataloguePath;
    std::function<QSizeF()> m_printerSheet;
    std::unique_ptr<data::LabelCatalogue> m_catalogue;
    QList<data::LabelStock> m_found; // the search's stocks while the search box holds a text
    QRadioButton* m_ozelAyar = nullptr;
    QRadioButton* m_sablonlar = nullptr;
    QCheckBox* m_yaziciyaGore = nullptr;
    QLineEdit* m_arama = nullptr;
    QListWidget* m_firmalar = nullptr;
    QListWidget* m_etiketler = nullptr;
    surface::TSayfaOzellikleri* m_picture = nullptr;
    QLabel* m_sizeCaption = nullptr;
};

} // namespace kalvora::app
