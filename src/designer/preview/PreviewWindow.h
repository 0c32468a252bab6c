#pragma once

#include <QDialog>
#include <QPicture>
#include <QSizeF>

#include <vector>

class QLabel;
class QToolBar;

namespace kalvora::app {

class TNicePreview;

// The preview window "Önizleme": a tool bar (fit page, fit width, save the first page, the
// four mouse modes, "Kapat"), the pages and a status bar with the page and the zoom. Opening
// selects the first page and fits it whole, and so does every resize. Space switches between
// the normal and the hand mode.
class Tonizleme : public QDialog {
    Q_OBJECT
public:
    // `sheet` is the sheet size in millimetres; the pages are recorded in millimetres.
    Tonizleme(std::vector<QPicture> pages, QSizeF sheet, QWidget* parent = nullptr);

    TNicePreview* preview() const { return m_preview; }
    QToolBar* toolBar() const { return m_toolBar; }
    QString pagePanelText() const;
    QString zoomPanelText() const;

    // Asks for a file name and writes the first page there as a PNG picture.
    void saveFirstPage();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeToolBar();
    QWidget* makeStatusBar();
    void showState();

    TNicePreview* m_preview;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_pagePanel = nullptr;
    QLabel* m_zoomPanel = nullptr;
};

} // namespace kalvora::app
