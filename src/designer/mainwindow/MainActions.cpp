/*
 * Builds every menu and toolbar and the editor context menu on a QMainWindow, and returns the
 * created actions in a MainActions struct for other code to connect. The menus are built first
 * because most toolbar buttons mirror menu actions that must already exist. The context menu
 * reuses the edit menu's clipboard actions. Commands passed through pending start disabled and are
 * collected in one list. Insert actions carry their mode or block class name as data, which
 * InsertToolSwitch reads when they fire.
 */
#include "designer/mainwindow/MainActions.h"

#include "designer/mainwindow/GalleryMenus.h"
#include "designer/mainwindow/InsertTools.h"
#include "designer/mainwindow/VisualStyles.h"
#include "surface/ZoomSteps.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolBar>

namespace kalvora::app {

namespace {

// Adds a menu entry. The default empty key sequence leaves the entry without a shortcut.
QAction* add(QMenu* menu, const QString& text, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// Disables the action and records it in a.pending, so every command still waiting for its work can
// be found in one list.
QAction* pending(MainActions& a, QAction* action)
{
    action->setEnabled(false);
    a.pending << action;
    return action;
}

QAction* pending(MainActions& a, QMenu* menu, const QString& text, const QKeySequence& shortcut = {})
{
    return pending(a, add(menu, text, shortcut));
}

void buildFileMenu(QMainWindow& w, MainActions& a)
{
    QMenu* m = w.menuBar()->addMenu(QStringLiteral("&Dosya"));
    a.yeni = add(m, QStringLiteral("Yeni"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.ac = add(m, QStringLiteral("Aç"), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Tekrar Aç is a submenu, created empty here.
    a.tekrarAc = m->addMenu(QStringLiteral("Tekrar Aç"));
    a.kaydet = add(m, QStringLiteral("&Kaydet"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.farkliKaydet = add(m, QStringLiteral("&Farklı Kaydet..."));
    m->addSeparator();
    // Ön İzleme and Yazdır start disabled. Their toolbar mirrors copy that state and follow it if
    // the action is later enabled.
    a.onIzleme = pending(a, m, QStringLiteral("&Ön İzleme"));
    a.yazdir = pending(a, m, QStringLiteral("Yazdır"), QKeySequence(Qt::CTRL | Qt::Key_P));
    a.baskiGecmisi = add(m, QStringLiteral("Baskı Geçmişi..."));
    m->addSeparator();
    a.aciklama = add(m, QStringLiteral("Açıklama..."));
    a.etiketResmi = add(m, QStringLiteral("Resim Olarak Kaydet..."));
    m->addSeparator();
    a.kapat = add(m, QStringLiteral("K&apat"));
}

void buildEditMenu(QMainWindow& w, MainActions& a)
{
    QMenu* m = w.menuBar()->addMenu(QStringLiteral("D&üzenle"));
    a.geriAl = add(m, QStringLiteral("Geri Al"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.tekrarla = add(m, QStringLiteral("Tekrarla"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // setShortcuts replaces the single shortcut that add set, so redo answers both Ctrl+Y and
    // Ctrl+Shift+Z.
    a.tekrarla->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m->addSeparator();
    a.kes = add(m, QStringLiteral("Kes"), QKeySequence(Qt::CTRL | Qt::Key_X));
    a.kopyala = add(m, QStringLiteral("Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C));
    a.yapistir = add(m, QStringLiteral("Yapıştır"), QKeySequence(Qt::CTRL | Qt::Key_V));
    a.sil = add(m, QStringLiteral("Sil"), QKeySequence(Qt::Key_Delete));
    a.hepsiniSil = add(m, QStringLiteral("Hepsini Sil"));
    a.hepsiniSec = add(m, QStringLiteral("Hepsini Seç"), QKeySequence(Qt::CTRL | Qt::Key_A));
    m->addSeparator();
    a.solaHizala = add(m, QStringLiteral("Sola Hizala"));
    a.sagaHizala = add(m, QStringLiteral("Sağa Hizala"));
    a.usteHizala = add(m, QStringLiteral("Üste Hızala"));
    a.altaHizala = add(m, QStringLiteral("Alta Hizala"));
    a.dikeyOrtala = add(m, QStringLiteral("Dikey Ortala"));
    a.yatayOrtala = add(m, QStringLiteral("Yatay Ortala"));
    a.ayniGenislik = add(m, QStringLiteral("Aynı Genişlik"));
    a.ayniYukseklik = add(m, QStringLiteral("Aynı Yükseklik"));
    a.dikeyBosluk = add(m, QStringLiteral("Dikey Boşluk"));
    a.yatayBosluk = add(m, QStringLiteral("Yatay Boşluk"));
    m->addSeparator();
    a.grup = add(m, QStringLiteral("grup"));
    a.ungrup = add(m, QStringLiteral("ungrup"));
    a.oneGetir = add(m, QStringLiteral("Öne Getir"));
    a.arkayaGonder = add(m, QStringLiteral("Arkaya Gönder"));
    a.solaDondur = add(m, QStringLiteral("Sola 90 derece döndür"));
    a.sagaDondur = add(m, QStringLiteral("Sağa 90 derece döndür"));
}

void buildInsertMenu(QMainWindow& w, MainActions& a)
{
    QMenu* m = w.menuBar()->addMenu(QStringLiteral("&Ekle"));
    // Only tools with a menu caption get an entry. Each entry stores its mode as an int, the same
    // encoding the toolbar buttons use, so InsertToolSwitch reads both alike.
    for (const InsertTool& tool : insertTools()) {
        if (tool.menuText.isEmpty())
            continue;
        QAction* entry = add(m, tool.menuText);
        entry->setData(int(tool.mode));
        a.insertMenu << entry;
    }
    m->addSeparator();
    // Each gallery becomes a submenu. Its entries store the class name as a QByteArray copy and
    // are appended to galleryEntries in menu order.
    for (const GalleryMenu& gallery : galleryMenus()) {
        QMenu* sub = m->addMenu(gallery.caption);
        for (const GalleryEntry& shape : gallery.entries) {
            QAction* entry = add(sub, shape.caption);
            entry->setData(QByteArray(shape.className));
            a.galleryEntries << entry;
        }
    }
}

void buildSettingsAndUnitMenus(QMainWindow& w, MainActions& a)
{
    QMenu* settings = w.menuBar()->addMenu(QStringLiteral("&Ayarlar"));
    a.sayfaAyarlari = add(settings, QStringLiteral("Sayfa-Etiket Ayarları"));
    a.veriBaglantisi = add(settings, QStringLiteral("Veri Bağlantısı"));
    a.ayarlar = add(settings, QStringLiteral("Ayarlar"));
    QMenu* unit = w.menuBar()->addMenu(QStringLiteral("&Birim"));
    a.birimMm = add(unit, QStringLiteral("mm"));
    a.birimInc = add(unit, QStringLiteral("Inc"));
}

void buildHelpAndStyleMenus(QMainWindow& w, MainActions& a)
{
    QMenu* help = w.menuBar()->addMenu(QStringLiteral("Yardım"));
    a.yardim = add(help, QStringLiteral("Yardım"), QKeySequence(Qt::Key_F1));
    a.hakkinda = add(help, QStringLiteral("Hakkında"));
    QMenu* look = w.menuBar()->addMenu(QStringLiteral("Görünüm"));
    // The style entries form an exclusive group owned by the window, so checking one unchecks the
    // others.
    a.gorunum = new QActionGroup(&w);
    a.gorunum->setExclusive(true);
    for (const QString& name : visualStyleNames()) {
        QAction* item = look->addAction(name);
        item->setCheckable(true);
        a.gorunum->addAction(item);
    }
    // The first style starts checked. visualStyleNames must return at least one name, since
    // constFirst needs a non-empty list.
    a.gorunum->actions().constFirst()->setChecked(true);
}

// A toolbar icon made of a short symbol, for commands without a standard picture.
QIcon symbolIcon(const QString& symbol, const QColor& color = QColor(0x1F, 0x4E, 0x79))
{
    // Draws the symbol centred in a transparent 24×24 pixmap. A symbol of more than one UTF-16
    // unit, such as "DB" or "123", gets an 11 pixel font so it fits; a single character gets 17
    // pixels.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(symbol.size() > 1 ? 11 : 17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
    return QIcon(pixmap);
}

// A toolbar button with its own caption that runs a menu command and follows its enabled state.
QAction* mirror(QToolBar* bar, QAction* target, const QString& text, const QIcon& icon)
{
    // The button starts with the target's enabled state and follows its enabledChanged signal
    // afterwards. Clicking it calls trigger on the target, so the target's own triggered handlers
    // do the work.
    QAction* action = bar->addAction(icon, text);
    action->setEnabled(target->isEnabled());
    QObject::connect(action, &QAction::triggered, target, &QAction::trigger);
    QObject::connect(target, &QAction::enabledChanged, action, &QAction::setEnabled);
    return action;
}

QAction* tool(QToolBar* bar, MainActions& a, const QString& text, const QIcon& icon, bool enabled = false)
{
    QAction* action = bar->addAction(icon, text);
    // A disabled tool goes on the pending list. Every call in this file passes true, so all these
    // buttons start enabled and none is pending.
    if (!enabled)
        pending(a, action);
    return action;
}

QComboBox* makeZoomBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The box is editable so any zoom can be typed, and NoInsert keeps typed values out of the
    // list. The validator accepts digits only, so a percent sign or decimal point cannot be
    // entered, while empty text is accepted.
    box->setEditable(true);
    box->addItems(zoomBoxItems());
    // The text starts at 200, independent of the list items.
    box->setEditText(QStringLiteral("200"));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    box->setMinimumContentsLength(5);
    return box;
}

void buildMainToolbar(QMainWindow& w, MainActions& a)
{
    QToolBar* bar = w.addToolBar(QStringLiteral("Standart"));
    // Each toolbar gets an object name because QMainWindow::saveState and restoreState identify
    // toolbars by it.
    bar->setObjectName(QStringLiteral("standartBar"));
    QStyle* s = w.style();
    mirror(bar, a.yeni, QStringLiteral("Yeni Etiket"), s->standardIcon(QStyle::SP_FileIcon));
    mirror(bar, a.ac, QStringLiteral("Aç"), s->standardIcon(QStyle::SP_DialogOpenButton));
    mirror(bar, a.kaydet, QStringLiteral("Kaydet"), s->standardIcon(QStyle::SP_DialogSaveButton));
    mirror(bar, a.onIzleme, QStringLiteral("Önizleme"), s->standardIcon(QStyle::SP_FileDialogContentsView));
    mirror(bar, a.yazdir, QStringLiteral("Etiket Yazdır"), symbolIcon(QStringLiteral("▤")));
    bar->addSeparator();
    mirror(bar, a.kes, QStringLiteral("Kes"), symbolIcon(QStringLiteral("✂")));
    mirror(bar, a.kopyala, QStringLiteral("Kopyala"), symbolIcon(QStringLiteral("❐")));
    mirror(bar, a.yapistir, QStringLiteral("Yapıştır"), symbolIcon(QStringLiteral("❏")));
    mirror(bar, a.sil, QStringLiteral("Sil"), symbolIcon(QStringLiteral("✕"), QColor(0xC0, 0, 0)));
    a.nesneOzellikleri = tool(bar, a, QStringLiteral("Nesne Özellikleri"), symbolIcon(QStringLiteral("☰")), true);
    bar->addSeparator();
    a.buyut = tool(bar, a, QStringLiteral("Büyüt"), symbolIcon(QStringLiteral("+")), true);
    // The zoom box is parented to the toolbar and sits between the Büyüt and Küçült buttons.
    a.zoomBox = makeZoomBox(bar);
    bar->addWidget(a.zoomBox);
    a.kucult = tool(bar, a, QStringLiteral("Küçült"), symbolIcon(QStringLiteral("−")), true);
    bar->addSeparator();
    mirror(bar, a.sayfaAyarlari, QStringLiteral("Etiket ve Sayfa Ayarları"), symbolIcon(QStringLiteral("▦")));
    a.izgara = tool(bar, a, QStringLiteral("Izgara göster"), symbolIcon(QStringLiteral("#")), true);
    // The grid and ruler buttons are checkable and start checked, that is, shown.
    a.izgara->setCheckable(true);
    a.izgara->setChecked(true);
    a.cetvel = tool(bar, a, QStringLiteral("Cetvel Göster"), symbolIcon(QStringLiteral("⌶")), true);
    a.cetvel->setCheckable(true);
    a.cetvel->setChecked(true);
    a.veriler = tool(bar, a, QStringLiteral("Veriler"), symbolIcon(QStringLiteral("DB")), true);
    bar->addSeparator();
    mirror(bar, a.geriAl, QStringLiteral("Geri Al"), symbolIcon(QStringLiteral("↶")));
    mirror(bar, a.tekrarla, QStringLiteral("Tekrarla"), symbolIcon(QStringLiteral("↷")));
}

// Arranging the selection: the same commands as the menu's.
void buildArrangeToolbar(QMainWindow& w, MainActions& a)
{
    // The break starts a new row. With the call order in buildMainActions, the first row holds
    // Standart, Yazı ve Renk and Çizgi ve Dolgu, the second holds Ekle after the break in
    // buildStyleAndInsertToolbars, and the third holds Düzen from here.
    w.addToolBarBreak();
    QToolBar* bar = w.addToolBar(QStringLiteral("Düzen"));
    bar->setObjectName(QStringLiteral("duzenBar"));
    mirror(bar, a.solaHizala, QStringLiteral("Sola Hizala"), symbolIcon(QStringLiteral("⇤")));
    mirror(bar, a.sagaHizala, QStringLiteral("Sağa Hizala"), symbolIcon(QStringLiteral("⇥")));
    mirror(bar, a.usteHizala, QStringLiteral("Üste Hızala"), symbolIcon(QStringLiteral("⊤")));
    mirror(bar, a.altaHizala, QStringLiteral("Alta Hizala"), symbolIcon(QStringLiteral("⊥")));
    mirror(bar, a.dikeyOrtala, QStringLiteral("Dikey Ortala"), symbolIcon(QStringLiteral("⇕")));
    mirror(bar, a.yatayOrtala, QStringLiteral("Yatay Ortala"), symbolIcon(QStringLiteral("⇔")));
    mirror(bar, a.ayniGenislik, QStringLiteral("Aynı Genişlik"), symbolIcon(QStringLiteral("↔")));
    mirror(bar, a.ayniYukseklik, QStringLiteral("Aynı Yükseklik"), symbolIcon(QStringLiteral("↕")));
    mirror(bar, a.dikeyBosluk, QStringLiteral("Dikey Boşluk"), symbolIcon(QStringLiteral("☰")));
    mirror(bar, a.yatayBosluk, QStringLiteral("Yatay Boşluk"), symbolIcon(QStringLiteral("⋯")));
    bar->addSeparator();
    mirror(bar, a.grup, QStringLiteral("grup"), symbolIcon(QStringLiteral("▣")));
    mirror(bar, a.ungrup, QStringLiteral("ungrup"), symbolIcon(QStringLiteral("□")));
    mirror(bar, a.oneGetir, QStringLiteral("Öne Getir"), symbolIcon(QStringLiteral("▲")));
    mirror(bar, a.arkayaGonder, QStringLiteral("Arkaya Gönder"), symbolIcon(QStringLiteral("▼")));
}

// The text and colour controls join this toolbar with the editor (StyleToolbars).
void buildTextToolbar(QMainWindow& w, MainActions& a)
{
    QToolBar* bar = w.addToolBar(QStringLiteral("Yazı ve Renk"));
    bar->setObjectName(QStringLiteral("yaziBar"));
    mirror(bar, a.solaDondur, QStringLiteral("Sola 90 derece döndür"), symbolIcon(QStringLiteral("⟲")));
    mirror(bar, a.sagaDondur, QStringLiteral("Sağa 90 derece döndür"), symbolIcon(QStringLiteral("⟳")));
}

void buildStyleAndInsertToolbars(QMainWindow& w, MainActions& a)
{
    QToolBar* styles = w.addToolBar(QStringLiteral("Çizgi ve Dolgu"));
    styles->setObjectName(QStringLiteral("stilBar")); // the style pickers join it with the editor
    // Starts a new row in the top area, so the insert toolbar gets a line of its own.
    w.addToolBarBreak(Qt::TopToolBarArea);
    QToolBar* insert = w.addToolBar(QStringLiteral("Ekle"));
    insert->setObjectName(QStringLiteral("ekleBar"));
    a.insertToolbar = new QActionGroup(&w);
    // ExclusiveOptional keeps at most one button checked but also allows none. No button is
    // checked when showArmed finds no button whose mode equals the editor's.
    a.insertToolbar->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const InsertTool& t : insertTools()) {
        QAction* button = insert->addAction(symbolIcon(t.symbol), t.toolbarText);
        button->setCheckable(true);
        // Only the bimSelect button starts checked. Every button stores its mode as int data.
        button->setChecked(t.mode == TBlockInsertMode::bimSelect);
        button->setData(int(t.mode));
        a.insertToolbar->addAction(button);
    }
    // Sayaç is added to the toolbar but not to the insertToolbar group, so InsertToolSwitch
    // neither arms nor unchecks it.
    a.sayac = tool(insert, a, QStringLiteral("Sayaç"), symbolIcon(QStringLiteral("123")), true);
}

// The editor's context menu: the clipboard commands of the edit menu, the property dialog and
// picture export.
void buildBlockMenu(QMainWindow& w, MainActions& a)
{
    // The context menu is owned by the window but not placed in the menu bar. It shares the
    // clipboard QAction objects with the edit menu, so shortcuts and enabled state are the same in
    // both.
    a.blockMenu = new QMenu(&w);
    a.blockMenu->setAccessibleName(QStringLiteral("Nesne"));
    a.blockMenu->addActions({a.kes, a.kopyala, a.yapistir, a.sil});
    a.ozellikler = add(a.blockMenu, QStringLiteral("Özellikler"));
    a.disaAktar = add(a.blockMenu, QStringLiteral("Export"));
}

} // namespace

// The order matters: the toolbars mirror actions from the menus, the context menu reuses edit
// actions, and the toolbar rows come out in the order the builders add them.
MainActions buildMainActions(QMainWindow& window)
{
    MainActions a;
    buildFileMenu(window, a);
    buildEditMenu(window, a);
    buildInsertMenu(window, a);
    buildSettingsAndUnitMenus(window, a);
    buildHelpAndStyleMenus(window, a);
    buildMainToolbar(window, a);
    buildTextToolbar(window, a);
    buildStyleAndInsertToolbars(window, a);
    buildArrangeToolbar(window, a);
    buildBlockMenu(window, a);
    return a;
}

} // namespace kalvora::app
