/*
 * Builds the designer's main window. The constructor creates the action set, a block editor
 * holding a default label as the central widget, three status-bar panels and the recent-files
 * menu. It then wires each group of actions through the connect helpers and starts autosave.
 * Editor signals for selection, focus, history, mouse position and new inserts drive
 * refreshBlockPanels, and the first three also drive refreshEditActions, so the status bar and the
 * enabled commands follow the editor. The first WindowActivate queues the start-up dialogs once,
 * and closing discards recovery files only when the close goes ahead.
 */
#include "designer/pagesetup/PageSetupCommand.h"
#include "designer/mainwindow/MainWindow.h"

#include "designer/mainwindow/AboutDialog.h"
#include "designer/mainwindow/CounterTool.h"
#include "designer/mainwindow/DataFolder.h"
#include "designer/mainwindow/DefaultLabel.h"
#include "designer/mainwindow/InsertToolSwitch.h"
#include "designer/mainwindow/RecentFilesMenu.h"
#include "designer/mainwindow/ShellTexts.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/mainwindow/StatusPanels.h"
#include "designer/mainwindow/StyleToolbars.h"
#include "designer/mainwindow/TileGlyphs.h"
#include "designer/mainwindow/VisualStyles.h"
#include "designer/mainwindow/WindowTitle.h"
#include "designer/recovery/Autosave.h"
#include "designer/printing/PrintHistoryWindow.h"
#include "designer/printing/ReprintCommand.h"
#include "model/document/BlockDocument.h"
#include "print/PrinterBinding.h"
#include "surface/BlockEditor.h"
#include "surface/ZoomSteps.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QUrl>

// Resources of a static library are registered by name, outside any namespace.
static void registerShellResources()
{
    Q_INIT_RESOURCE(mainwindow);
}

namespace kalvora::app {

TForm1::TForm1(ShellEnvironment environment, ShellPrompts prompts, PrintCommands printing, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(environment)), m_prompts(std::move(prompts)),
      m_printing(std::move(printing)), m_systemStyle(currentStyleName())
{
    // Runs before any of the window's pictures are loaded, starting with the icon on the next
    // lines.
    registerShellResources();
    setWindowTitle(texts::ProductTitle);
    setWindowIcon(QIcon(productPicture(64)));
    move(0, 0);
    resize(1100, 760);
    // The actions come first because the view setup and every connect helper below read m_actions.
    m_actions = buildMainActions(*this);

    m_view = new TBlockEditor(this);
    // The view opens at scale 2.0, shown as 200 % once showZoom writes it to the zoom box.
    m_view->setScale(2.0f);
    m_view->setShowGrid(true);
    m_view->setShowRulers(true);
    // The window starts with a label already loaded, so document() normally has a value before any
    // command runs.
    m_view->SetDocument(makeDefaultLabel());
    setCentralWidget(m_view);

    // Panel 0 shows the printer, panel 1 the focused block's geometry and panel 2 its name; with
    // equal stretch they share the status bar's width.
    for (QLabel*& panel : m_panels) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel, 1);
    }

    m_recent = new TMenuGecmisi(this);
    // DosyaAdi has to be set before setMenu, because setMenu reads the list from that file.
    m_recent->DosyaAdi = m_env.recentListFile;
    m_recent->setMenu(m_actions.tekrarAc);
    connectActions();
    connectZoom();
    connectEditor();
    // connectSettings applies the settings file at once, so the view, the grid and ruler checks
    // and the panels reflect it during construction.
    connectSettings();
    connectExport();
    connectProperties();
    connectData();
    connectPalette();
    // Autosave is started last, once the view and its label exist; it does nothing when there is
    // no recovery folder.
    startAutosave();
}

TForm1::~TForm1() = default;

BlockDocument* TForm1::document() const
{
    // May return null, so every caller in this file checks the result before using it.
    return m_view->document();
}

QString TForm1::printerPanel() const
{
    return m_panels[0]->text();
}

void TForm1::finishStartup()
{
    bindStartupPrinter();
}

void TForm1::bindStartupPrinter()
{
    // The start-up printer is captured first and the paper's printer name is then bound; the panel
    // refresh runs even without a document, but then changes nothing.
    if (BlockDocument* doc = document()) {
        print::CaptureStartupPrinter(*doc);
        print::bindPrinterName(doc->Paper(), doc->Paper().YaziciAdi());
    }
    refreshPrinterPanel();
}

void TForm1::refreshPrinterPanel()
{
    // Without a document the panel keeps its previous text.
    if (const BlockDocument* doc = document())
        m_panels[0]->setText(printerPanelText(doc->Paper()));
}

void TForm1::setTitleFor(const QString& path)
{
    setWindowTitle(designWindowTitle(path));
}

bool TForm1::HasUnsavedChanges() const
{
    return m_view->HasUnsavedChanges();
}

void TForm1::ClearUndoHistory()
{
    m_view->ClearUndoHistory();
}

void TForm1::connectActions()
{
    const MainActions& a = m_actions;
    connect(a.yeni, &QAction::triggered, this, &TForm1::newLabel);
    connect(a.ac, &QAction::triggered, this, &TForm1::openWithDialog);
    connect(a.kaydet, &QAction::triggered, this, &TForm1::saveDesign);
    connect(a.farkliKaydet, &QAction::triggered, this, &TForm1::saveDesignAs);
    connect(a.aciklama, &QAction::triggered, this, &TForm1::editDescription);
    connect(a.sayfaAyarlari, &QAction::triggered, this, [this] { ShowPageSetup(*m_view, this); });
    connect(a.kapat, &QAction::triggered, this, &QWidget::close);
    // Print and preview are disabled when their callbacks are empty, and the handlers check the
    // callbacks again before calling them.
    a.yazdir->setEnabled(bool(m_printing.printDialog));
    a.onIzleme->setEnabled(bool(m_printing.preview));
    connect(a.yazdir, &QAction::triggered, this, &TForm1::printDesign);
    connect(a.onIzleme, &QAction::triggered, this, &TForm1::previewDesign);
    connect(a.baskiGecmisi, &QAction::triggered, this, &TForm1::showPrintHistory);
    connect(a.sayac, &QAction::triggered, this, &TForm1::insertCounter);
    connect(a.yardim, &QAction::triggered, this, &TForm1::showHelp);
    connect(a.hakkinda, &QAction::triggered, this, &TForm1::showAbout);
    // A click on a recent entry opens it as the RecentMenu variant, which asks the save question
    // and leaves the zoom as it is.
    connect(m_recent, &TMenuGecmisi::onBasim, this,
            [this](const QString& path) { OpenDesign(path, OpenVariant::RecentMenu); });
}

void TForm1::connectZoom()
{
    const MainActions& a = m_actions;
    connect(a.buyut, &QAction::triggered, this, [this] {
        m_view->ZoomIn();
        showZoom();
    });
    connect(a.kucult, &QAction::triggered, this, [this] {
        m_view->ZoomOut();
        showZoom();
    });
    // Typing in the zoom box or picking an entry sets the scale parsed from the text; showZoom
    // blocks this signal so that its own writes do not feed back here.
    connect(a.zoomBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        m_view->setScale(zoomFromText(text));
        m_view->ResetView();
    });
    // Grid and ruler toggles go straight to the view, with no handler in the window.
    connect(a.izgara, &QAction::toggled, m_view, &TBlockViewer::setShowGrid);
    connect(a.cetvel, &QAction::toggled, m_view, &TBlockViewer::setShowRulers);
    connect(a.birimMm, &QAction::triggered, this, [this] { setViewUnit(UnitType::Millimeter); });
    connect(a.birimInc, &QAction::triggered, this, [this] { setViewUnit(UnitType::Inch); });
}

void TForm1::connectEditor()
{
    const MainActions& a = m_actions;
    TBlockEditor* e = m_view;
    e->setBlockMenu(a.blockMenu);
    // Each action here runs a parameterless editor command; they are connected directly to the
    // editor in the loop below.
    const std::pair<QAction*, void (TBlockEditor::*)()> commands[] = {
        {a.geriAl, &TBlockEditor::Undo},
        {a.tekrarla, &TBlockEditor::Redo},
        {a.kes, &TBlockEditor::CutToClipboard},
        {a.kopyala, &TBlockEditor::CopyToClipboard},
        {a.sil, &TBlockEditor::DeleteSelected},
        {a.hepsiniSil, &TBlockEditor::DeleteAll},
        {a.hepsiniSec, &TBlockEditor::SelectAll},
        {a.solaHizala, &TBlockEditor::AlignLeft},
        {a.sagaHizala, &TBlockEditor::AlignRight},
        {a.usteHizala, &TBlockEditor::AlignTop},
        {a.altaHizala, &TBlockEditor::AlignBottom},
        {a.dikeyOrtala, &TBlockEditor::CenterVertically},
        {a.yatayOrtala, &TBlockEditor::CenterHorizontally},
        {a.ayniGenislik, &TBlockEditor::MakeSameWidth},
        {a.ayniYukseklik, &TBlockEditor::MakeSameHeight},
        {a.dikeyBosluk, &TBlockEditor::DistributeVertically},
        {a.yatayBosluk, &TBlockEditor::DistributeHorizontally},
        {a.grup, &TBlockEditor::GroupSelected},
        {a.ungrup, &TBlockEditor::UngroupFocused},
        {a.oneGetir, &TBlockEditor::BringFocusedToFront},
        {a.arkayaGonder, &TBlockEditor::SendFocusedToBack},
    };
    for (const auto& [action, command] : commands)
        connect(action, &QAction::triggered, e, command);
    connect(a.yapistir, &QAction::triggered, this, &TForm1::pasteBlock);
    // The rotate commands turn the selection by a quarter turn, -90 to the left and 90 to the
    // right.
    connect(a.solaDondur, &QAction::triggered, e, [e] { e->RotateSelected(-90); });
    connect(a.sagaDondur, &QAction::triggered, e, [e] { e->RotateSelected(90); });
    // Each of these three editor signals refreshes both the status panels and the enabled actions.
    for (auto signal :
         {&TBlockEditor::selectionChanged, &TBlockEditor::blockChangeFocus, &TBlockEditor::historyChanged}) {
        connect(e, signal, this, &TForm1::refreshBlockPanels);
        connect(e, signal, this, &TForm1::refreshEditActions);
    }
    connect(e, &TBlockEditor::mousePositionChanged, this, &TForm1::refreshBlockPanels);
    // Parented to the window, so the window owns it and no pointer to it is kept.
    new InsertToolSwitch(a, *e, this);
    connect(e, &TBlockEditor::blockNewInsert, this, &TForm1::refreshBlockPanels);
    // Called once here so the actions match the starting state before the editor emits any signal.
    refreshEditActions();
    m_styleBars = new StyleToolbars(*this, *e);
}

// A pasted block lands 5 units right of and below where it was copied.
void TForm1::pasteBlock()
{
    // Nothing is moved when the paste yields no block; otherwise the size and angle are kept and
    // only the position shifts.
    if (Block* pasted = m_view->PasteFromClipboard())
        pasted->SetBounds(pasted->Left() + 5, pasted->Top() + 5, pasted->Width(), pasted->Height(), pasted->Angle(),
                          true);
}

// Each command is offered when the selection has what it needs.
void TForm1::refreshEditActions()
{
    const MainActions& a = m_actions;
    // Example: with two blocks selected and one focused, the align and same-size commands are
    // enabled, but distribute stays off until a third block is selected.
    const int selected = m_view->SelectedCount();
    const Block* focused = m_view->FocusedBlock();
    const bool hasDocument = document() != nullptr;
    a.geriAl->setEnabled(m_view->CanUndo());
    a.tekrarla->setEnabled(m_view->CanRedo());
    for (QAction* needsFocus : {a.kes, a.kopyala, a.oneGetir, a.arkayaGonder})
        needsFocus->setEnabled(focused != nullptr);
    for (QAction* needsDocument : {a.yapistir, a.hepsiniSil, a.hepsiniSec, a.grup})
        needsDocument->setEnabled(hasDocument);
    for (QAction* needsOne : {a.sil, a.dikeyOrtala, a.yatayOrtala, a.solaDondur, a.sagaDondur})
        needsOne->setEnabled(selected >= 1);
    for (QAction* needsTwo : {a.solaHizala, a.sagaHizala, a.usteHizala, a.altaHizala, a.ayniGenislik, a.ayniYukseklik})
        needsTwo->setEnabled(selected >= 2 && focused);
    for (QAction* needsThree : {a.dikeyBosluk, a.yatayBosluk})
        needsThree->setEnabled(selected >= 3);
    // Ungroup needs a focused block that reports it can be ungrouped.
    a.ungrup->setEnabled(focused && focused->canUngroup());
    // Export is enabled by a focused block even when the selection count is zero.
    a.disaAktar->setEnabled(focused || selected >= 1);
}

void TForm1::refreshBlockPanels()
{
    const Block* focused = m_view->FocusedBlock();
    // The geometry is written in the view's current unit; the focused block passed on may be null.
    m_panels[1]->setText(blockGeometryPanelText(focused, m_view->unitType()));
    m_panels[2]->setText(blockNamePanelText(focused));
}

void TForm1::setViewUnit(UnitType unit)
{
    // The view is reset after the unit changes, as it is after a zoom change.
    m_view->SetUnitType(unit);
    m_view->ResetView();
}

void TForm1::applyZoom(float scale)
{
    m_view->setScale(scale);
    m_view->ResetView();
    showZoom();
}

void TForm1::showZoom()
{
    // Blocking the box's signals stops currentTextChanged from applying the scale a second time
    // and resetting the view.
    const QSignalBlocker quiet(m_actions.zoomBox);
    m_actions.zoomBox->setEditText(zoomPercentText(m_view->Scale()));
}

void TForm1::printDesign()
{
    // Both a document and a print callback are needed; the panel is refreshed afterwards so it
    // shows the paper's printer as the dialog left it.
    if (BlockDocument* doc = document(); doc && m_printing.printDialog) {
        m_printing.printDialog(*doc, this, m_currentFileName);
        refreshPrinterPanel();
    }
}

void TForm1::insertCounter()
{
    if (BlockDocument* doc = document()) {
        // The undo snapshot is taken before the counter is added, so a single undo removes it.
        m_view->SaveUndo();
        AddCounterBlock(*doc);
        m_view->RepaintAll();
    }
}

void TForm1::previewDesign()
{
    if (BlockDocument* doc = document(); doc && m_printing.preview) {
        m_printing.preview(*doc, this, m_currentFileName);
        refreshPrinterPanel();
    }
}

void TForm1::showPrintHistory()
{
    const QString settings = m_env.settingsFile;
    // The reprint callback copies the settings path and receives the chosen log entry with its
    // from-to range; the window runs modally.
    PrintHistoryWindow window(
        print::PrintLogLocation::fromSettings(settings),
        [this, settings](const print::PrintLogEntry& entry, qint64 from, qint64 to) {
            ReprintRun(entry, from, to, this, settings);
        },
        this);
    window.exec();
}

void TForm1::showHelp()
{
    // The help file is looked up from the executable's folder, and nothing opens when it is not
    // found.
    const QString help = findDataFile(m_env.executableFolder, texts::HelpFileName);
    if (!help.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

void TForm1::showTutorial()
{
    const QString help = findDataFile(m_env.executableFolder, texts::HelpFileName);
    if (help.isEmpty())
        return;
    QUrl url = QUrl::fromLocalFile(help);
    // The fragment makes the help open at that anchor instead of at its top.
    url.setFragment(QStringLiteral("ilk-etiket"));
    QDesktopServices::openUrl(url);
}

void TForm1::showAbout()
{
    // The about dialog receives the help path even when the lookup returned an empty string.
    Thakkinda about(findDataFile(m_env.executableFolder, texts::HelpFileName), this);
    about.exec();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager nothing else would make the first show an activation.
    if (!m_activated)
        activateWindow();
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // Only the first activation counts: the flag is set before queueing, and the queued call runs
    // the start-up dialogs after this event has returned to the event loop.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        QMetaObject::invokeMethod(this, &TForm1::showStartupDialogs, Qt::QueuedConnection);
    }
    return handled;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // When the user cancels the save question, the close is ignored, the window stays open and its
    // recovery files are kept.
    if (HasUnsavedChanges() && !askToSaveChanges(texts::SaveChangesBeforeClosing)) {
        event->ignore();
        return;
    }
    // Recovery files are discarded only once the close is certain.
    discardRecovery();
    event->accept();
}

} // namespace kalvora::app
