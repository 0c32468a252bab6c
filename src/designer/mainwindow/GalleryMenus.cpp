/*
 * Holds the figure galleries of the insert menu as static tables: each array pairs a caption with
 * the name of the block class it inserts, and galleryMenus hands out the six submenus in menu
 * order, each viewing one array. buildInsertMenu turns every entry into an action carrying that
 * name as data, and InsertToolSwitch::armClass looks the name up when the action fires. All
 * storage is static, so the spans and name pointers stay valid for the life of the program.
 */
#include "designer/mainwindow/GalleryMenus.h"

namespace kalvora::app {

namespace {

using E = GalleryEntry;

// Array order is menu order. A class name may appear in more than one gallery, as CurvedArrow does
// here and in arrows; each appearance becomes its own action.
const E basicShapes[] = {
    {QStringLiteral("Üçgen"), "Triangle"},   {QStringLiteral("Dik Üçgen"), "RightTriangle"},
    {QStringLiteral("Elmas"), "Diamond"},    {QStringLiteral("Ok (Eğik)"), "CurvedArrow"},
    {QStringLiteral("Kiriş"), "HalfCircle"}, {QStringLiteral("Beşgen"), "Pentagon"},
    {QStringLiteral("Atıgen"), "Hexagon"},   {QStringLiteral("Çokgen"), "Heptagon"},
    {QStringLiteral("Artı"), "Cross"},       {QStringLiteral("Çarpı"), "LineStar"},
};

// "Ok 1" is the arrow with movable head and tail; "Ok 7" is the same class as "Ok (Eğik)".
const E arrows[] = {
    {QStringLiteral("Ok 1"), "Arrow"},       {QStringLiteral("Ok 2"), "Arrow1"}, {QStringLiteral("Ok 3"), "Arrow2"},
    {QStringLiteral("Ok 4"), "Arrow3"},      {QStringLiteral("Ok 5"), "Arrow4"}, {QStringLiteral("Ok 6"), "Arrow5"},
    {QStringLiteral("Ok 7"), "CurvedArrow"},
};

// Each class name must match a registered block class exactly; for an unknown name findBlockClass
// yields null, and armClass then arms nothing when the entry is chosen.
const E stars[] = {
    {QStringLiteral("Yıldız"), "FiveStar"},           {QStringLiteral("3 Nokta Yıldız"), "ThreeStar"},
    {QStringLiteral("4 Nokta Yıldız"), "FourStar"},   {QStringLiteral("6 Nokta Yıldız"), "SixStar"},
    {QStringLiteral("8 Nokta Yıldız"), "EightStar"},  {QStringLiteral("12 Nokta Yıldız"), "BigStar"},
    {QStringLiteral("Yuvarlak Yıldız"), "RoundStar"},
};

const E solids[] = {
    {QStringLiteral("Piramid"), "Pyramid"},
    {QStringLiteral("Basamak"), "Ladder"},
    {QStringLiteral("Davul"), "Hex3D"},
    {QStringLiteral("Posta Kutusu"), "Mailbox"},
    {QStringLiteral("Üçgen 3d"), "Triangle3D"},
    {QStringLiteral("Dilim"), "Sector3D"},
    {QStringLiteral("Küp"), "Cube"},
    {QStringLiteral("Torus"), "Torus"},
    {QStringLiteral("Silindir"), "Cylinder"},
};

const E pictograms[] = {
    {QStringLiteral("Fırça"), "Brush"},
    {QStringLiteral("Kalem"), "Pen"},
    {QStringLiteral("Makas"), "Shears"},
    {QStringLiteral("Telefon"), "Phone"},
    {QStringLiteral("Sayfa"), "Paper"},
    {QStringLiteral("Çöp"), "Recycled"},
    {QStringLiteral("Mouse"), "Mouse"},
    {QStringLiteral("Yazıcı"), "Printersekil"},
    {QStringLiteral("El"), "Hand"},
    {QStringLiteral("Klavye"), "Keyboard"},
    {QStringLiteral("Bilgisayar"), "Computer"},
};

const E flowchart[] = {
    {QStringLiteral("Belge"), "ChartDocument"},
    {QStringLiteral("Veri"), "ChartData"},
    {QStringLiteral("Doğrudan Erişim"), "ChartDirectData"},
    {QStringLiteral("Sıralı Erişim"), "ChartSequentialData"},
    {QStringLiteral("El ile girdi"), "ChartManualInput"},
    {QStringLiteral("El ile işlem"), "ChartManualOperation"},
    {QStringLiteral("Sayfa dışı bağlayıcı"), "ChartOffPageRef"},
    {QStringLiteral("Depolanmış Veri"), "ChartStoredData"},
    {QStringLiteral("Delikli Teyp"), "ChartPaperTape"},
    {QStringLiteral("Hazırlık"), "ChartPreparation"},
    {QStringLiteral("Görüntüleme"), "ChartDisplay"},
    {QStringLiteral("Kart"), "ChartCard"},
    {QStringLiteral("Öteki İşlem"), "ChartTerminator"},
};

} // namespace

std::span<const GalleryMenu> galleryMenus()
{
    // A function-local static is built once, on the first call. Each GalleryMenu's span takes its
    // size from its array, so adding a row to an array lengthens that submenu with no other
    // change.
    static const GalleryMenu menus[] = {
        {QStringLiteral("Temel Şekiller"), basicShapes},
        {QStringLiteral("Oklar"), arrows},
        {QStringLiteral("Yıldızlar"), stars},
        {QStringLiteral("3D Şekiller"), solids},
        {QStringLiteral("Çeşitli Şekiller"), pictograms},
        {QStringLiteral("Akış Çizelgesi"), flowchart},
    };
    // The array converts to a span over all six submenus.
    return menus;
}

} // namespace kalvora::app
