// Crash recovery as a person meets it: the built Tesmar edits a design by mouse, autosaves it,
// dies by SIGKILL, and the next Tesmar offers the recovery file in "Kurtarılan tasarımlar";
// restoring it and pressing Ctrl+S writes exactly the design text the killed designer held.
// A second designer running beside the first is not offered the first one's file.

#include "GuiApplication.h"
#include "MarkedDesignOnScreen.h"
#include "SavedDesign.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/recovery/AutosaveSettings.h"

#include <QDir>

#include <cmath>

using namespace kalvora;
using namespace kalvora::testing::onscreen;

namespace {

QStringList recoveryFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.bed")}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

} // namespace

TEST(RecoveryEndToEnd, AKilledDesignerIsRestoredFromItsAutosaveAtTheNextStart)
{
    kalvora::testing::ensureApplication();
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("config/Kalvora/ayarlar.ini"));
    app::writeStartScreenVisible(settings, false);
    app::writeAutosaveInterval(settings, 1);
    const QString recovery = home.filePath(QStringLiteral("state/Kalvora/kurtarma"));
    const QString design = home.filePath(QStringLiteral("kutu.bed"));
    writeMarkedDesign(design);

    QProcess first; // each destructor ends its designer on every way out of the test
    startTesmar(first, home, {design});
    ASSERT_FALSE(visibleWindow(QStringLiteral("kutu.bed")).isEmpty()) << "no designer window titled with the design";
    const QRect shown = settledMarker([](QRect b) { return std::abs(b.width() - 2 * b.height()) <= 2; });
    ASSERT_TRUE(shown.isValid()) << "the marked block never showed whole";
    const double perMm = shown.width() / Width;
    const QPoint move(int(std::lround(10 * perMm)), int(std::lround(5 * perMm)));
    drag(shown.center(), shown.center() + move);
    ASSERT_TRUE(settledMarker([&](QRect b) { return near(b.topLeft(), shown.topLeft() + move); }).isValid())
        << "the block did not follow the mouse";

    // The autosave holds the moved block within the interval of one second.
    const double movedLeft = Left + move.x() / perMm;
    QByteArray autosaved;
    ASSERT_TRUE(waitFor([&] {
        const QStringList files = recoveryFiles(recovery);
        autosaved = files.size() == 1 ? bytes(files.first()) : QByteArray();
        return !autosaved.isEmpty()
               && std::abs(kalvora::testing::savedReal(autosaved, BlockName, "Left").value_or(-1) - movedLeft) < 0.01;
    })) << "no recovery file with the moved block";

    // A designer started beside a live one offers nothing: the file is the other one's.
    QProcess bystander;
    startTesmar(bystander, home, {});
    ASSERT_FALSE(visibleWindow(QStringLiteral("^Kalvora v5")).isEmpty());
    QThread::msleep(1500);
    EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "Kurtar"}).isEmpty())
        << "a live designer's recovery file was offered";
    bystander.kill();
    bystander.waitForFinished();

    first.kill(); // SIGKILL: no clean-up of any kind runs
    first.waitForFinished();
    ASSERT_EQ(recoveryFiles(recovery).size(), 1) << "the killed designer's recovery file is gone";

    QProcess second;
    startTesmar(second, home, {});
    const QString offer = visibleWindow(QStringLiteral("Kurtar"));
    ASSERT_FALSE(offer.isEmpty()) << "no recovery offered at the next start";
    xdotool({"windowfocus", "--sync", offer, "key", "Return"}); // "Geri Yükle", the default button
    const QString restored = visibleWindow(QStringLiteral("kutu.bed"));
    ASSERT_FALSE(restored.isEmpty()) << "the restored label does not carry its original path";

    const QByteArray before = bytes(design);
    xdotool({"windowfocus", "--sync", restored, "key", "ctrl+s"});
    ASSERT_TRUE(waitFor([&] { return bytes(design) != before; })) << "Ctrl+S wrote nothing";
    EXPECT_EQ(bytes(design), autosaved);
    EXPECT_TRUE(waitFor([&] { return recoveryFiles(recovery).isEmpty(); })) << "saving left a recovery file";
}
