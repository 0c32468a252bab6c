#pragma once

#include <QDockWidget>

class QTabWidget;
class QTreeWidgetItem;

namespace kalvora {
class TBlockEditor;
} // namespace kalvora

namespace kalvora::app {

class FieldTree;
class PaletteTree;

// The palettes docked at the left of the main window: a page control with the trees
// "Barkodlar", "Hazır Nesneler" and "Veritabanı", each dragging its entries onto the editor's
// label. When the splitter beside it is let go at another width, it reports `widthMoved`.
class PaletteDock final : public QDockWidget {
    Q_OBJECT
public:
    PaletteDock(TBlockEditor& editor, FieldTree& fields, QMainWindow& window);

    QTabWidget* pages() const { return m_pages; }
    PaletteTree* barcodeTree() const { return m_barcodes; }
    PaletteTree* presetTree() const { return m_presets; }

    // The first root entry of both fixed trees, with everything below it, opened again.
    void expandFirstBranches();

signals:
    void widthMoved(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PaletteTree* fixedTree(const QString& title, bool presets);
    void connectDrags(FieldTree& fields);
    void openOnlyBranchOf(QTreeWidgetItem* item);
    void reportMovedWidth();

    TBlockEditor& m_editor;
    QTabWidget* m_pages = nullptr;
    PaletteTree* m_barcodes = nullptr;
    PaletteTree* m_presets = nullptr;
    int m_widthAtPress = -1;
};

} // namespace kalvora::app
