// The shell's rules without windows: the recent list, titles, the command line, the zoom box.

#include "ShellTestSupport.h"
#include "app/CommandLine.h"
#include "app/mainwindow/RecentFileList.h"
#include "app/mainwindow/StartupDecision.h"
#include "app/mainwindow/WindowTitle.h"
#include "app/mainwindow/ZoomRules.h"

#include <QFile>

#include <algorithm>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kalvora::app;

namespace {

// Both ends are included, so designs(1, 3) gives /etiketler/e1.bed, e2.bed and e3.bed.
QStringList designs(int from, int to)
{
    QStringList paths;
    for (int i = from; i <= to; ++i)
        paths << QStringLiteral("/etiketler/e%1.bed").arg(i);
    return paths;
}

} // namespace

TEST(RecentFileList, AddingKeepsOneEntryPerDesignMostRecentFirst)
{
    struct Case {
        const char* source;
        QStringList added;
        QStringList expected;
    };
    const Case cases[] = {
        {"the same design twice: one entry, at the top", {"/a.bed", "/b.bed", "/a.bed"}, {"/a.bed", "/b.bed"}},
        {"paths are trimmed before they are compared", {"/a.bed", "  /a.bed \t"}, {"/a.bed"}},
        {"the eleventh distinct design pushes the oldest out", designs(1, 11), [] {
             // Ten entries remain, newest first: e11 down to e2.
             QStringList l = designs(2, 11);
             std::reverse(l.begin(), l.end());
             return l;
         }()},
        {"reopening an old entry moves it up instead of pushing one out", designs(1, 10) + QStringList{"/etiketler/e1.bed"},
         [] {
             // e1 goes back to the top and the rest keep their order, e10 down to e2, so nothing
             // drops out.
             QStringList l = designs(2, 10);
             std::reverse(l.begin(), l.end());
             return QStringList{"/etiketler/e1.bed"} + l;
         }()},
        {"an empty path is no design", {"/a.bed", "   "}, {"/a.bed"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list.
        RecentFileList list;
        for (const QString& path : c.added)
            list.add(path);
        EXPECT_EQ(list.entries(), c.expected) << c.source;
    }
}

TEST(RecentFileList, FileHoldsOnePathPerLineAndReadsBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("barkodmenuler.ini"));
    RecentFileList list;
    list.add(QStringLiteral("/home/ayşe/Etiket Dosyaları/raf & kutu.bed"));
    list.add(QStringLiteral("/b.bed"));
    ASSERT_TRUE(list.save(file));

    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The file holds the newest entry first, one path per line, each line ending in a newline.
    // Spaces, '&' and non-ASCII letters are written as they are in UTF-8.
    EXPECT_EQ(QString::fromUtf8(raw.readAll()), QStringLiteral("/b.bed\n/home/ayşe/Etiket Dosyaları/raf & kutu.bed\n"));

    RecentFileList reread;
    // Reading back gives the same entries in the same order.
    reread.load(file);
    EXPECT_EQ(reread.entries(), list.entries());

    RecentFileList missing;
    missing.load(dir.filePath(QStringLiteral("yok.ini")));
    EXPECT_TRUE(missing.entries().isEmpty()) << "a missing list gives an empty submenu";
}

TEST(WindowTitle, NamesTheFileWithoutItsFolder)
{
    // The title keeps only the file name, wrapped as "Kalvora -[name]", whether the path is
    // absolute or relative.
    EXPECT_EQ(designWindowTitle(QStringLiteral("/home/ali/etiketler/raf.bed")), QStringLiteral("Kalvora -[raf.bed]"));
    EXPECT_EQ(designWindowTitle(QStringLiteral("/tmp/Yeni Klasör/kutu etiketi.bed")),
              QStringLiteral("Kalvora -[kutu etiketi.bed]"));
    EXPECT_EQ(designWindowTitle(QStringLiteral("göreli.bed")), QStringLiteral("Kalvora -[göreli.bed]"));
}

TEST(TesmarStartup, CommandLineDecidesWhatRuns)
{
    struct Case {
        const char* source;
        QStringList arguments;
        StartupKind kind;
        QString design;
    };
    // Only the exact lower-case switches count. Unquoted pieces are joined with a single space,
    // and an upper-case switch stays in the path. A scripted --png or --pdf keeps the run headless
    // even with /yaz.
    const Case cases[] = {
        {"quoted path with spaces, then /yaz", {"/tmp/Etiket Klasörü/raf etiketi.bed", "/yaz"},
         StartupKind::PrintDialog, "/tmp/Etiket Klasörü/raf etiketi.bed"},
        {"/yaz in any position", {"/yaz", "/tmp/a.bed"}, StartupKind::PrintDialog, "/tmp/a.bed"},
        {"unquoted path with spaces arrives in pieces", {"/tmp/Etiket", "Klasörü/raf.bed", "/yaz"},
         StartupKind::PrintDialog, "/tmp/Etiket Klasörü/raf.bed"},
        {"/hemen prints without a window", {"/tmp/a.bed", "/hemen"}, StartupKind::Headless, "/tmp/a.bed"},
        {"/yaz wins over /hemen", {"/tmp/a.bed", "/hemen", "/yaz"}, StartupKind::PrintDialog, "/tmp/a.bed"},
        {"upper-case switch is part of the path", {"/tmp/a.bed", "/YAZ"}, StartupKind::OpenDesign, "/tmp/a.bed /YAZ"},
        {"upper-case /HEMEN likewise", {"/tmp/a.bed", "/Hemen"}, StartupKind::OpenDesign, "/tmp/a.bed /Hemen"},
        {"a folder named like a switch stays in the path", {"/home/yazici/a.bed"}, StartupKind::OpenDesign,
         "/home/yazici/a.bed"},
        {"a path alone opens the designer on it", {"/tmp/a.bed"}, StartupKind::OpenDesign, "/tmp/a.bed"},
        {"no argument: the designer on a new label", {}, StartupKind::Designer, ""},
        {"scripted picture stays headless", {"/tmp/a.bed", "--png", "/tmp/a.png"}, StartupKind::Headless, "/tmp/a.bed"},
        {"/yaz with a scripted PDF stays headless", {"/tmp/a.bed", "/yaz", "--pdf", "/tmp/a.pdf"},
         StartupKind::Headless, "/tmp/a.bed"},
    };
    for (const Case& c : cases) {
        QString error;
        const auto cl = parseCommandLine(c.arguments, &error);
        // Every case must parse; a failure shows the parser's error message.
        ASSERT_TRUE(cl.has_value()) << c.source << ": " << error.toStdString();
        EXPECT_EQ(decideStartup(*cl), c.kind) << c.source;
        EXPECT_EQ(cl->design, c.design) << c.source;
    }
}

TEST(ZoomBox, ZoomOutFromTwoShowsSinglePrecisionSteps)
{
    // Repeated zoom out from 200 %: the box shows the truncated percentage of the single-precision
    // zoom and the last step ends just below 0.2.
    QStringList shown;
    // The zoom steps down from 200 % in single precision until zoomOut returns its input, with 25
    // steps as the upper bound.
    float scale = 2.0f;
    for (int i = 0; i < 25; ++i) {
        const float next = zoomOut(scale);
        if (next == scale)
            break;
        scale = next;
        shown << zoomBoxText(scale);
    }
    // The first step shows 189, not 190, because the box truncates a float just below 1.9.
    EXPECT_EQ(shown.first(), QStringLiteral("189"));
    EXPECT_EQ(shown.mid(1, 3), (QStringList{"179", "169", "159"}));
    EXPECT_EQ(shown.last(), QStringLiteral("19"));
    // The last step leaves the zoom just under 0.2, and the box shows 19.
    EXPECT_LT(double(scale), 0.2);
    EXPECT_GT(double(scale), 0.1999);
}

TEST(ZoomBox, ZoomOutStopsAtTwentyPerCentAsComparedInFullPrecision)
{
    struct Case {
        const char* source;
        float start;
        QStringList shown; // box texts after each zoom out until it stops
    };
    // Both 30 % and a typed 20 still step once more to 10 %, while 25 % stops after 15 %.
    const Case cases[] = {
        {"30 % goes on past 20 % to 10 %", 0.3f, {"20", "10"}},
        {"typed 20 behaves the same as 30 - 10", zoomFromBoxText(QStringLiteral("20")), {"10"}},
        {"25 % gives 15 % and stops", 0.25f, {"15"}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        float scale = c.start;
        // Each case runs at most five steps and stops as soon as zoomOut returns its input.
        for (int i = 0; i < 5 && zoomOut(scale) != scale; ++i) {
            scale = zoomOut(scale);
            shown << zoomBoxText(scale);
        }
        EXPECT_EQ(shown, c.shown) << c.source;
    }
}

TEST(ZoomBox, TextGivesTheZoom)
{
    EXPECT_FLOAT_EQ(zoomFromBoxText(QStringLiteral("200")), 2.0f);
    EXPECT_FLOAT_EQ(zoomFromBoxText(QStringLiteral("75")), 0.75f);
    // Both an empty text and "12x" give a zoom of 1.
    EXPECT_FLOAT_EQ(zoomFromBoxText(QString()), 1.0f) << "not a number gives 1";
    EXPECT_FLOAT_EQ(zoomFromBoxText(QStringLiteral("12x")), 1.0f);
    // Zooming in from 2 gives a float just under 2.1, which the box truncates to 209.
    EXPECT_EQ(zoomBoxText(zoomIn(2.0f)), QStringLiteral("209")) << "2.1 in single precision is below 2.1";
}
