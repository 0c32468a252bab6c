#pragma once

#include <QString>

#include <span>

namespace kalvora::app {

// An entry of a gallery submenu: its caption and the block class it inserts.
struct GalleryEntry {
    QString caption;
    const char* className;
};

// A submenu of "&Ekle" offering ready-made figures, its entries in menu order.
struct GalleryMenu {
    QString caption;
    std::span<const GalleryEntry> entries;
};

std::span<const GalleryMenu> galleryMenus();

} // namespace kalvora::app
