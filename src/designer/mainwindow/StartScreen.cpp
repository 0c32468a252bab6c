/*
 * Runs the frameless, fixed-size start screen, whose every control ends the dialog through done()
 * with a StartScreenResult. Four tiles and three previews of recent designs fill a left and a
 * right column of three rows, and the close button also ends the dialog. The "don't show" checkbox
 * writes the setting on each toggle rather than when the dialog closes. paintEvent draws the
 * header picture, the title, the frame and the header rule over the white background.
 */
#include "designer/mainwindow/StartScreen.h"

#include "designer/mainwindow/LabelPreview.h"
#include "designer/mainwindow/MetroTile.h"
#include "designer/mainwindow/ShellTexts.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/mainwindow/TileGlyphs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace kalvora::app {

namespace {

// All sizes are in pixels; tiles and previews are 240 by 97, and each row starts 106 below the one
// before it, leaving a 9 pixel gap.
constexpr int ScreenWidth = 522;
constexpr int ScreenHeight = 466;
constexpr int HeaderHeight = 72;
constexpr int RowTop[] = {86, 192, 298};
constexpr int LeftColumn = 14;
constexpr int RightColumn = 268;

TMetroTus* makeTile(QWidget* parent, const QString& caption, unsigned colorRef, TileGlyph glyph, QRect geometry)
{
    auto* tile = new TMetroTus(parent);
    tile->setText(caption);
    // The colour value goes through fromColorRef, and the glyph is drawn at 44 pixels.
    tile->Renk = fromColorRef(colorRef);
    tile->Resim = tileGlyph(glyph, 44);
    QFont font = tile->font();
    font.setPointSize(11);
    tile->setFont(font);
    tile->setGeometry(geometry);
    return tile;
}

} // namespace

Tacilisform::Tacilisform(const QStringList& recentFiles, const QString& settingsFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_settingsFile(settingsFile)
{
    setFixedSize(ScreenWidth, ScreenHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("X"));
    close->setAutoRaise(true);
    close->setGeometry(ScreenWidth - 38, 10, 26, 26);
    // Closing with the X returns StartNothing, the same result as a preview without a design.
    connect(close, &QToolButton::clicked, this, [this] { done(StartNothing); });

    buildTiles();
    buildPreviews(recentFiles);

    m_dontShow = new QCheckBox(texts::DontShowStartScreen, this);
    m_dontShow->move(LeftColumn, ScreenHeight - 44);
    m_dontShow->adjustSize();
    connect(m_dontShow, &QCheckBox::toggled, this, &Tacilisform::storeVisibility);
}

Tacilisform::~Tacilisform() = default;

void Tacilisform::buildTiles()
{
    auto* newTile =
        makeTile(this, texts::TileNewDesign, 14989184, TileGlyph::NewDesign, QRect(LeftColumn, RowTop[0], 240, 97));
    auto* openTile = makeTile(this, texts::TileOpen, 2654708, TileGlyph::Open, QRect(LeftColumn, RowTop[1], 240, 97));
    // The tutorial and help tiles split the bottom row: 117 + 6 + 117 fills the 240 pixel width.
    auto* tutorialTile =
        makeTile(this, texts::TileTutorial, 10506382, TileGlyph::Tutorial, QRect(LeftColumn, RowTop[2], 117, 97));
    auto* helpTile =
        makeTile(this, texts::TileHelp, 4763176, TileGlyph::Help, QRect(LeftColumn + 123, RowTop[2], 117, 97));
    connect(newTile, &TMetroTus::clicked, this, [this] { done(StartNewDesign); });
    connect(openTile, &TMetroTus::clicked, this, [this] { done(StartOpen); });
    connect(helpTile, &TMetroTus::clicked, this, [this] { done(StartHelp); });
    connect(tutorialTile, &TMetroTus::clicked, this, [this] {
        // The signal is emitted before done(), so its receivers run while the dialog is still
        // open; exec() then returns StartNothing.
        emit tutorialRequested();
        done(StartNothing);
    });
}

void Tacilisform::buildPreviews(const QStringList& recentFiles)
{
    // Three previews are always built, whatever the list's length; entries past the end of the
    // list, or whose file is missing, stay empty.
    for (int i = 0; i < 3; ++i) {
        auto* preview = new LabelPreview(this);
        preview->setGeometry(RightColumn, RowTop[i], 240, 97);
        QPalette desk = preview->palette();
        desk.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        preview->setPalette(desk);
        m_previews[std::size_t(i)] = preview;
        // The index is bounds-checked and the file's existence tested before loading; a failed
        // load leaves the preview without its hand cursor and tooltip.
        const bool exists = i < recentFiles.size() && QFileInfo::exists(recentFiles[i]);
        if (exists && preview->loadFromFile(recentFiles[i])) {
            preview->setCursor(Qt::PointingHandCursor);
            preview->setToolTip(recentFiles[i]);
        }
        // The result counts up from StartRecent0, so i = 2 gives 7, which is StartRecent2.
        const int result = StartRecent0 + i;
        connect(preview, &LabelPreview::clicked, this,
                [this, preview, result] { done(preview->document() ? result : StartNothing); });
    }
}

void Tacilisform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Previews are scaled here because their final sizes are only known once the dialog is shown;
    // the scale is reset to 1 before each fit.
    for (LabelPreview* preview : m_previews) {
        preview->setScale(1.0f);
        preview->fitLabel();
    }
}

void Tacilisform::storeVisibility(bool hidden)
{
    // A checked box means "hidden", so the inverse is stored.
    writeStartScreenVisible(m_settingsFile, !hidden);
}

void Tacilisform::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(LeftColumn, 10, productPicture(52));
    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(QRect(LeftColumn + 64, 10, 300, 52), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Kalvora"));
    painter.setPen(QPen(fromColorRef(12632256), 4));
    painter.setBrush(Qt::NoBrush);
    // The 4 pixel pen is centred on the rectangle's edge, so insetting the rectangle by 2 keeps
    // the whole stroke inside the widget.
    painter.drawRect(QRectF(2, 2, width() - 4, height() - 4));
    painter.setPen(QPen(fromColorRef(12632256), 1));
    painter.drawLine(LeftColumn, HeaderHeight, width() - LeftColumn, HeaderHeight);
}

} // namespace kalvora::app
