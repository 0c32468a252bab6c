#pragma once

#include "surface/sheet/SheetGeometry.h"

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace kalvora::surface {

// Cell shape of the sheet picture: ellipse, rectangle, rounded rectangle.
enum class TSekilType : std::uint8_t { stDaire, stDikdortgen, stKoseli };
// Direction of the sheet picture: upright or turned a quarter.
enum class TSayfaYon : std::uint8_t { yDikey, yYatay };

// The sheet picture: a sheet with its grid of label cells, the start cell filled with the
// selection colour. A left click on a cell makes it the start cell. Every setter stores its
// value and repaints when the value changes. The counts, names and printer margins are carried
// for the dialogs that use the picture and are not drawn.
class TSayfaOzellikleri : public QWidget {
    Q_OBJECT
public:
    explicit TSayfaOzellikleri(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {140, 198}; }

    const SheetGrid& grid() const { return m_grid; }
    double EtiketGenislik() const { return m_grid.EtiketGenislik; }
    double EtiketYukseklik() const { return m_grid.EtiketYukseklik; }
    double YarayAralik() const { return m_grid.YarayAralik; }
    double DikeyAralik() const { return m_grid.DikeyAralik; }
    double SolBosluk() const { return m_grid.SolBosluk; }
    double UstBosluk() const { return m_grid.UstBosluk; }
    int Satir() const { return m_grid.Satir; }
    int Sutun() const { return m_grid.Sutun; }
    double SayfaGenislik() const { return m_grid.SayfaGenislik; }
    double SayfaYukseklik() const { return m_grid.SayfaYukseklik; }
    void setEtiketGenislik(double v) { assign(m_grid.EtiketGenislik, v); }
    void setEtiketYukseklik(double v) { assign(m_grid.EtiketYukseklik, v); }
    void setYarayAralik(double v) { assign(m_grid.YarayAralik, v); }
    void setDikeyAralik(double v) { assign(m_grid.DikeyAralik, v); }
    void setSolBosluk(double v) { assign(m_grid.SolBosluk, v); }
    void setUstBosluk(double v) { assign(m_grid.UstBosluk, v); }
    void setSatir(int v) { assign(m_grid.Satir, v); }
    void setSutun(int v) { assign(m_grid.Sutun, v); }
    void setSayfaGenislik(double v) { assign(m_grid.SayfaGenislik, v); }
    void setSayfaYukseklik(double v) { assign(m_grid.SayfaYukseklik, v); }

    int EtiketSayisi() const { return m_etiketSayisi; }
    int TekrarSayisi() const { return m_tekrarSayisi; }
    const QString& EtiketAdi() const { return m_etiketAdi; }
    const QString& TekrarAlani() const { return m_tekrarAlani; }
    bool SekilEllips() const { return m_sekilEllips; }
    void setEtiketSayisi(int v) { assign(m_etiketSayisi, v); }
    void setTekrarSayisi(int v) { assign(m_tekrarSayisi, v); }
    void setEtiketAdi(const QString& v) { assign(m_etiketAdi, v); }
    void setTekrarAlani(const QString& v) { assign(m_tekrarAlani, v); }
    void setSekilEllips(bool v) { assign(m_sekilEllips, v); }

    double YaziciSolBosluk() const { return m_yaziciSol; }
    double YaziciUstBosluk() const { return m_yaziciUst; }
    double YaziciSagBosluk() const { return m_yaziciSag; }
    double YaziciAltBosluk() const { return m_yaziciAlt; }
    bool YazimAlaniGoster() const { return m_yazimAlaniGoster; }
    bool SayfaDikey() const { return m_sayfaDikey; }
    double Scale() const { return m_scale; }
    void setYaziciSolBosluk(double v) { assign(m_yaziciSol, v); }
    void setYaziciUstBosluk(double v) { assign(m_yaziciUst, v); }
    void setYaziciSagBosluk(double v) { assign(m_yaziciSag, v); }
    void setYaziciAltBosluk(double v) { assign(m_yaziciAlt, v); }
    void setYazimAlaniGoster(bool v) { assign(m_yazimAlaniGoster, v); }
    void setSayfaDikey(bool v) { assign(m_sayfaDikey, v); }
    void setScale(double v) { assign(m_scale, v); }

    int Kose() const { return m_kose; }
    TSekilType Tipi() const { return m_tipi; }
    QColor ZeminRengi() const { return m_zemin; }
    QColor EtiketCerceveRengi() const { return m_etiketCerceve; }
    QColor SayfaCerceveRengi() const { return m_sayfaCerceve; }
    QColor SecimRengi() const { return m_secim; }
    void setKose(int v) { assign(m_kose, v); }
    void setTipi(TSekilType v) { assign(m_tipi, v); }
    void setZeminRengi(const QColor& v) { assign(m_zemin, v); }
    void setEtiketCerceveRengi(const QColor& v) { assign(m_etiketCerceve, v); }
    void setSayfaCerceveRengi(const QColor& v) { assign(m_sayfaCerceve, v); }
    void setSecimRengi(const QColor& v) { assign(m_secim, v); }

    int BaslangicSatir() const { return m_start.row; }
    int BaslangicSutun() const { return m_start.column; }
    // A value below 1 or beyond the rows (columns) gives 1.
    void setBaslangicSatir(int v);
    void setBaslangicSutun(int v);

    TSayfaYon Yon() const { return m_yon; }
    // Turning the picture swaps its own width and height and the grid's sheet, label, rows and
    // columns, margins and gaps, and puts the start cell back to (1, 1).
    void setYon(TSayfaYon v);

    // The cells as last painted, in control coordinates.
    const SheetLayout& paintedLayout() const { return m_layout; }

signals:
    // The user picked a start cell with the mouse.
    void startCellClicked(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }
    void paintCell(QPainter& painter, const QRect& cell) const;

    SheetGrid m_grid;
    int m_etiketSayisi = 12;
    int m_tekrarSayisi = 1;
    QString m_etiketAdi = QStringLiteral("İsimsiz");
    QString m_tekrarAlani;
    bool m_sekilEllips = false;
    double m_yaziciSol = 0, m_yaziciUst = 0, m_yaziciSag = 0, m_yaziciAlt = 0;
    bool m_yazimAlaniGoster = true;
    bool m_sayfaDikey = true;
    double m_scale = 1.3;
    int m_kose = 5;
    TSekilType m_tipi = TSekilType::stDikdortgen;
    QColor m_zemin = Qt::white;
    QColor m_etiketCerceve = Qt::black;
    QColor m_sayfaCerceve = Qt::black;
    QColor m_secim = QColor(0, 255, 255); // the colour value 16776960
    GridCell m_start;
    TSayfaYon m_yon = TSayfaYon::yDikey;
    SheetLayout m_layout;
};

} // namespace kalvora::surface
