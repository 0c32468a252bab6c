#pragma once

#include "designer/data/WizardHook.h"
#include "designer/mainwindow/MainActions.h"
#include "designer/mainwindow/ShellEnvironment.h"
#include "designer/properties/SourceHooks.h"
#include "model/document/UnitType.h"

#include <QMainWindow>

#include <memory>

class QLabel;

namespace kalvora {
class BlockDocument;
class TBlockEditor;
} // namespace kalvora

namespace kalvora::app {

class Autosave;
class FieldTree;
class PaletteDock;
struct DesignerSettings;
class StyleToolbars;
struct PictureSource;
class TMenuGecmisi;
struct RecoveredDesign;

// How a design is opened by path: from the recent-files menu (after the save question, zoom
// unchanged) or from a start-screen preview (no question, zoom 100 % then 200 %).
enum class OpenVariant { RecentMenu, StartScreen };

// The designer's main window: menus, toolbars, the view with the one open design, the status bar,
// and the document commands.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(ShellEnvironment environment, ShellPrompts prompts = ShellPrompts::standard(),
                    PrintCommands printing = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up steps after the command line: the style menu, the printer binding.
    void finishStartup();
    // Loads `path` as the command line's design (no question, no recent entry); false after
    // showing the reader's error.
    bool openFromCommandLine(const QString& path);

    const QString& CurrentFileName() const { return m_currentFileName; }
    BlockDocument* document() const;
    const MainActions& actions() const { return m_actions; }
    TMenuGecmisi& recentFiles() const { return *m_recent; }
    StyleToolbars& styleToolbars() const { return *m_styleBars; }
    TBlockEditor& view() const { return *m_view; }
    QString printerPanel() const;

    // The changes since the last load, save or new label: the editor's undo history.
    bool HasUnsavedChanges() const;
    void ClearUndoHistory();

    // Document commands. OpenDesign serves the recent-files menu and the start screen's
    // previews; "Aç" is openWithDialog.
    void OpenDesign(const QString& path, OpenVariant variant);
    void openWithDialog();
    void newLabel();
    bool saveDesign();
    bool saveDesignAs();
    void editDescription();
    void ShowStartScreen();
    // Offers the recovery files of designers that ended without saving; true when one was
    // restored. restoreRecovered opens one as a modified label with its original path.
    bool offerRecovery();
    bool restoreRecovered(RecoveredDesign& design);
    // The label's autosave; null when the environment keeps no recovery files.
    Autosave* autosave() const { return m_autosave.get(); }
    void showHelp();
    void showTutorial();
    void showAbout();
    void printDesign();
    void previewDesign();
    void showPrintHistory();
    void insertCounter();
    // Reads the settings file and applies it to the view, the editor and the toolbar.
    void ApplySettings();
    // "Ayarlar": the settings dialog, then ApplySettings whichever button closed it.
    void showSettingsDialog();
    // "Export": the focused block as a picture; "Resim Olarak Kaydet...": the whole label.
    void ExportSelectedBlock();
    void exportLabel();
    // The property dialog of the selection ("Nesne Özellikleri", "Özellikler", a double-click);
    // the hooks are what its "Format" and "Formül" buttons open.
    void editProperties();
    properties::SourceHooks& propertyHooks() { return m_propertyHooks; }
    // Applies the visual style of that name and keeps it in the settings file.
    void chooseVisualStyle(const QString& name);
    // "Veri Bağlantısı" and "Veriler": the data dialog, the wizard when the source does not open.
    void ShowDataDialog();
    // The "Veritabanı" tree from the design's fields.
    void BuildFieldTree();
    FieldTree& fieldTree() const { return *m_fieldTree; }
    // The palettes at the left: "Barkodlar", "Hazır Nesneler" and "Veritabanı".
    PaletteDock& palette() const { return *m_palette; }
    // The connection wizard the data commands run; none until it is set.
    void setConnectionWizard(ConnectionWizard wizard) { m_connectionWizard = std::move(wizard); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectActions();
    void connectZoom();
    void connectEditor();
    void refreshBlockPanels();
    void refreshEditActions();
    void pasteBlock();
    bool askToSaveChanges(const QString& question);
    bool loadDesign(const QString& path);
    void openChosenDesign(const QString& path, bool resetZoom);
    NewLabelWizardSetup newLabelWizardSetup() const;
    void startFromDesign(const QString& path);
    bool writeDesign(const QString& path);
    void setTitleFor(const QString& path);
    void refreshPrinterPanel();
    void applyZoom(float scale);
    void showZoom();
    void setViewUnit(UnitType unit);
    void bindStartupPrinter();
    void startAutosave();
    void showStartupDialogs();
    void discardRecovery();
    void connectSettings();
    void applyRememberedStyle();
    void connectExport();
    void exportPicture(const PictureSource& source);
    void connectProperties();
    QString designFolder() const;
    void connectData();
    void connectPalette();
    void applyPaletteSettings(const DesignerSettings& settings);

    ShellEnvironment m_env;
    ShellPrompts m_prompts;
    PrintCommands m_printing;
    MainActions m_actions;
    TBlockEditor* m_view = nullptr;
    TMenuGecmisi* m_recent = nullptr;
    StyleToolbars* m_styleBars = nullptr;
    std::unique_ptr<Autosave> m_autosave;
    properties::SourceHooks m_propertyHooks;
    QLabel* m_panels[3] = {};
    QString m_currentFileName;
    QString m_systemStyle;
    bool m_activated = false;
    FieldTree* m_fieldTree = nullptr;
    PaletteDock* m_palette = nullptr;
    ConnectionWizard m_connectionWizard;
};

} // namespace kalvora::app
