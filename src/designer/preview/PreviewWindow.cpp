/*
 * Builds the preview dialog around a TNicePreview. The constructor passes the sheet size to the
 * preview as the printer page at resolution 1 x 1, so one page unit is one millimetre, hands over
 * the recorded pages, and stacks the tool bar, the page area and the status bar from top to
 * bottom. The preview's changed signal drives showState, which rewrites both status panels. The
 * tool bar actions and the Space key only call the preview's mode, zoom and save methods.
 */
#include "designer/preview/PreviewWindow.h"

#include "designer/preview/PreviewControl.h"
#include "designer/preview/PreviewIcons.h"
#include "designer/preview/PreviewMessages.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalvora::app {

Tonizleme::Tonizleme(std::vector<QPicture> pages, QSizeF sheet, QWidget* parent)
    : QDialog(parent), m_preview(new TNicePreview(this))
{
    setWindowTitle(QStringLiteral("Önizleme"));
    setSizeGripEnabled(true);
    // At resolution 1 x 1 the page size in page units is the rounded sheet in millimetres, so
    // 210.4 x 297 becomes 210 x 297; recomputePageSize runs after both setters, so addPage lays
    // the pages out at that size.
    m_preview->setPrinterResolution(1, 1);
    m_preview->setPrinterPageSize(roundHalfEven(sheet.width()), roundHalfEven(sheet.height()));
    m_preview->recomputePageSize();
    // Each page is moved in, and each addPage lays all pages out again.
    for (QPicture& page : pages)
        m_preview->addPage(std::move(page));
    makeToolBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_preview, 1);
    layout->addWidget(makeStatusBar());
    connect(m_preview, &TNicePreview::changed, this, &Tonizleme::showState);
    // The filter sits on both the preview and the dialog, so eventFilter sees Space whichever of
    // them receives the key.
    m_preview->installEventFilter(this);
    installEventFilter(this);
    resize(478, 462);
}

void Tonizleme::makeToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(24, 24));
    // Each tool button gets a fixed 31 x 30 size and no focus, so clicking a button leaves the
    // keyboard focus on the preview.
    const auto add = [this](PreviewIcon icon, const QString& hint, auto slot) {
        auto* action = new QAction(previewIcon(icon), hint, this);
        connect(action, &QAction::triggered, this, slot);
        m_toolBar->addAction(action);
        if (QWidget* button = m_toolBar->widgetForAction(action)) {
            button->setFixedSize(31, 30);
            button->setFocusPolicy(Qt::NoFocus);
        }
    };
    add(PreviewIcon::FitPage, QStringLiteral("Tüm Sayfa"), [this] { m_preview->fitPage(); });
    add(PreviewIcon::FitWidth, QStringLiteral("Sayfa Genişliği"), [this] { m_preview->fitWidth(); });
    add(PreviewIcon::SavePage, QStringLiteral("İlk Sayfayı Kaydet"), [this] { saveFirstPage(); });
    add(PreviewIcon::Normal, QStringLiteral("Seç"), [this] { m_preview->setMode(PreviewMode::Normal); });
    add(PreviewIcon::ZoomIn, QStringLiteral("Yakınlaştır"), [this] { m_preview->setMode(PreviewMode::ZoomIn); });
    add(PreviewIcon::ZoomOut, QStringLiteral("Uzaklaştır"), [this] { m_preview->setMode(PreviewMode::ZoomOut); });
    add(PreviewIcon::Hand, QStringLiteral("Kaydır"), [this] { m_preview->setMode(PreviewMode::Hand); });
    // "Kapat" has text and no icon, so it gets only a minimum height and can widen to fit its
    // text.
    auto* close = new QAction(QStringLiteral("Kapat"), this);
    connect(close, &QAction::triggered, this, &QDialog::accept);
    m_toolBar->addAction(close);
    if (QWidget* button = m_toolBar->widgetForAction(close)) {
        button->setMinimumHeight(30);
        button->setFocusPolicy(Qt::NoFocus);
    }
}

QWidget* Tonizleme::makeStatusBar()
{
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    // This placeholder stays until showState first runs; the fixed width stops the zoom panel from
    // shifting as the page text changes length.
    m_pagePanel = new QLabel(QStringLiteral("Sayfa: 1/100"), bar);
    m_pagePanel->setFixedWidth(250);
    m_zoomPanel = new QLabel(bar);
    m_zoomPanel->setMinimumWidth(0);
    bar->addWidget(m_pagePanel);
    bar->addWidget(m_zoomPanel, 1);
    return bar;
}

QString Tonizleme::pagePanelText() const
{
    return m_pagePanel->text();
}

QString Tonizleme::zoomPanelText() const
{
    return m_zoomPanel->text();
}

void Tonizleme::showState()
{
    m_pagePanel->setText(pageStatusText(m_preview->selectedIndex(), m_preview->pageCount()));
    m_zoomPanel->setText(zoomStatusText(m_preview->zoom()));
}

void Tonizleme::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base show, so fitPage works with the viewport's real size; every showing
    // returns to the first page.
    m_preview->selectPage(0);
    m_preview->fitPage();
    m_preview->setFocus();
}

void Tonizleme::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Every resize refits the whole page and drops any zoom the user chose.
    m_preview->fitPage();
}

// The window sees Space before the pages do.
bool Tonizleme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Returning true stops the key here, so the watched widget never receives Space.
        m_preview->setMode(modeAfterSpace(m_preview->mode()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tonizleme::saveFirstPage()
{
    // With no pages no file dialog is shown; an empty file name below means the dialog was
    // cancelled.
    if (m_preview->pageCount() == 0)
        return;
    const QString file = QFileDialog::getSaveFileName(this, QString::fromUtf16(SavePageCaption), QString(),
                                                      QString::fromUtf16(SavePageFilter));
    if (file.isEmpty())
        return;
    // A page that cannot be written is reported with the chosen file name in a warning.
    if (!m_preview->savePage(0, file))
        QMessageBox::warning(this, QStringLiteral("Hata"), QString::fromUtf16(PageNotSavedMessage).arg(file));
}

} // namespace kalvora::app
