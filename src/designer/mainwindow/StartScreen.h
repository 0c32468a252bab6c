#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;

namespace kalvora::app {

class LabelPreview;

// The start screen's results.
enum StartScreenResult {
    StartNothing = 0,
    StartNewDesign = 1,
    StartOpen = 2,
    StartHelp = 4,
    StartRecent0 = 5,
    StartRecent1 = 6,
    StartRecent2 = 7,
};

// The start screen: tiles for a new design, opening, the tutorial and help; previews of the three
// most recent designs; "Bu ekranı gösterme" writes BaslangicEkrani/Visible into the settings file
// at once. exec() returns a StartScreenResult.
class Tacilisform : public QDialog {
    Q_OBJECT
public:
    Tacilisform(const QStringList& recentFiles, const QString& settingsFile, QWidget* parent = nullptr);
    ~Tacilisform() override;

signals:
    // The "İzle Öğren" tile: the tutorial is to be opened.
    void tutorialRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildTiles();
    void buildPreviews(const QStringList& recentFiles);
    void storeVisibility(bool hidden);

    QString m_settingsFile;
    std::array<LabelPreview*, 3> m_previews{};
    QCheckBox* m_dontShow = nullptr;
};

} // namespace kalvora::app
