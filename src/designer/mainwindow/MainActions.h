#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QComboBox;
class QMainWindow;
class QMenu;

namespace kalvora::app {

// The main window's commands. Those whose work arrives later exist and are disabled.
struct MainActions {
    // "&Dosya"
    QAction* yeni = nullptr;
    QAction* ac = nullptr;
    QMenu* tekrarAc = nullptr;
    QAction* kaydet = nullptr;
    QAction* farkliKaydet = nullptr;
    QAction* onIzleme = nullptr;
    QAction* yazdir = nullptr;
    QAction* baskiGecmisi = nullptr;
    QAction* sayac = nullptr; // the counter tool of the insert toolbar
    QAction* aciklama = nullptr;
    QAction* kapat = nullptr;
    QAction* etiketResmi = nullptr; // the whole label as a picture
    // "D&üzenle"
    QAction* geriAl = nullptr;
    QAction* tekrarla = nullptr;
    QAction* kes = nullptr;
    QAction* kopyala = nullptr;
    QAction* yapistir = nullptr;
    QAction* sil = nullptr;
    QAction* hepsiniSil = nullptr;
    QAction* hepsiniSec = nullptr;
    // Arranging the selection ("D&üzenle" and the "Düzen" toolbar)
    QAction* solaHizala = nullptr;
    QAction* sagaHizala = nullptr;
    QAction* usteHizala = nullptr;
    QAction* altaHizala = nullptr;
    QAction* dikeyOrtala = nullptr;
    QAction* yatayOrtala = nullptr;
    QAction* ayniGenislik = nullptr;
    QAction* ayniYukseklik = nullptr;
    QAction* dikeyBosluk = nullptr;
    QAction* yatayBosluk = nullptr;
    QAction* grup = nullptr;
    QAction* ungrup = nullptr;
    QAction* oneGetir = nullptr;
    QAction* arkayaGonder = nullptr;
    QAction* solaDondur = nullptr;
    QAction* sagaDondur = nullptr;
    // The editor's context menu for the focused block.
    QMenu* blockMenu = nullptr;
    QAction* ozellikler = nullptr; // the property dialog of the selection
    QAction* disaAktar = nullptr;  // "Export": the focused block as a picture
    // "&Ayarlar"
    QAction* sayfaAyarlari = nullptr; // the page setup, also the toolbar's "Etiket ve Sayfa Ayarları"
    QAction* ayarlar = nullptr;
    QAction* veriBaglantisi = nullptr;
    QAction* veriler = nullptr; // the first toolbar's button
    // "&Birim"
    QAction* birimMm = nullptr;
    QAction* birimInc = nullptr;
    // "Yardım"
    QAction* yardim = nullptr;
    QAction* hakkinda = nullptr;
    // "Görünüm"
    QActionGroup* gorunum = nullptr;
    // First toolbar
    QAction* nesneOzellikleri = nullptr; // the property dialog of the selection
    QAction* buyut = nullptr;
    QAction* kucult = nullptr;
    QAction* izgara = nullptr;
    QAction* cetvel = nullptr;
    QComboBox* zoomBox = nullptr;
    // The insert tools: the toolbar's buttons (checkable, one checked at a time), the "&Ekle"
    // menu's entries, each holding its TBlockInsertMode as data, and the gallery entries, each
    // holding its class name.
    QActionGroup* insertToolbar = nullptr;
    QList<QAction*> insertMenu;
    QList<QAction*> galleryEntries;
    // Commands of later work, kept disabled until it arrives.
    QList<QAction*> pending;
};

// Builds the menus, the four toolbars and the zoom box on `window`.
MainActions buildMainActions(QMainWindow& window);

} // namespace kalvora::app
