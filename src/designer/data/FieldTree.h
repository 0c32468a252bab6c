#pragma once

#include "designer/palette/PaletteTree.h"

#include <QStringList>

namespace kalvora::app {

// The "Veritabanı" tree: the root "Alanlar" with one entry per field of the design's source, or
// the two hints when it has none; a click on "Veritabanınızı bağlamak için tıklayın." asks for
// the data dialog through `connectRequested`. A field pulled from it is dragged onto the label.
class FieldTree final : public PaletteTree {
    Q_OBJECT
public:
    explicit FieldTree(QWidget* parent = nullptr);

    // BuildFieldTree: the tree anew from the field names, root expanded.
    void build(const QStringList& fields);

signals:
    void connectRequested();
};

} // namespace kalvora::app
