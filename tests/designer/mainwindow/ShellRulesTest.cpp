// The shell's rules without windows: the recent list, titles, the command line.

#include "ShellTestSupport.h"
#include "designer/CommandLine.h"
#include "designer/mainwindow/RecentFileList.h"
#include "designer/mainwindow/StartupDecision.h"
#include "designer/mainwindow/WindowTitle.h"

#include <QFile>

#include <algorithm>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kalvora::app;

namespace {

// Inclusive on both ends: designs(1, 11) gives e1 to e11, 11 paths.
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
        {"the eleventh distinct design pushes the oldest out", designs(1, 11),
         [] {
             QStringList l = designs(2, 11);
             std::reverse(l.begin(), l.end());
             return l;
         }()},
        {"reopening an old entry moves it up instead of pushing one out",
         designs(1, 10) + QStringList{"/etiketler/e1.bed"},
         [] {
             QStringList l = designs(2, 10);
             std::reverse(l.begin(), l.end());
             return QStringList{"/etiketler/e1.bed"} + l;
         }()},
        {"an empty path is no design", {"/a.bed", "   "}, {"/a.bed"}},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so the cases do not affect each other.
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
    // One path per line, newest first, each ending in a newline, UTF-8, with spaces, "&" and
    // non-ASCII letters kept verbatim.
    EXPECT_EQ(QString::fromUtf8(raw.readAll()), QStringLiteral("/b.bed\n/home/ayşe/Etiket Dosyaları/raf & kutu.bed\n"));

    RecentFileList reread;
    reread.load(file);
    EXPECT_EQ(reread.entries(), list.entries());

    RecentFileList missing;
    missing.load(dir.filePath(QStringLiteral("yok.ini")));
    EXPECT_TRUE(missing.entries().isEmpty()) << "a missing list gives an empty submenu";
}

TEST(WindowTitle, NamesTheFileWithoutItsFolder)
{
    EXPECT_EQ(designWindowTitle(QStringLiteral("/home/ali/etiketler/raf.bed")), QStringLiteral("Kalvora -[raf.bed]"));
    EXPECT_EQ(designWindowTitle(QStringLiteral("/tmp/Yeni Klasör/kutu etiketi.bed")),
              QStringLiteral("Kalvora -[kutu etiketi.bed]"));
    // A relative path keeps its name as given.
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
    // Arguments are joined with spaces to rebuild a path that arrived in pieces. Switches count
    // only in exact lower case and otherwise stay part of the path; /yaz beats /hemen; a scripted
    // --png or --pdf forces a headless start even with /yaz; no arguments give the designer with
    // an empty design.
    const Case cases[] = {
        {"quoted path with spaces, then /yaz",
         {"/tmp/Etiket Klasörü/raf etiketi.bed", "/yaz"},
         StartupKind::PrintDialog,
         "/tmp/Etiket Klasörü/raf etiketi.bed"},
        {"/yaz in any position", {"/yaz", "/tmp/a.bed"}, StartupKind::PrintDialog, "/tmp/a.bed"},
        {"unquoted path with spaces arrives in pieces",
         {"/tmp/Etiket", "Klasörü/raf.bed", "/yaz"},
         StartupKind::PrintDialog,
         "/tmp/Etiket Klasörü/raf.bed"},
        {"/hemen prints without a window", {"/tmp/a.bed", "/hemen"}, StartupKind::Headless, "/tmp/a.bed"},
        {"/yaz wins over /hemen", {"/tmp/a.bed", "/hemen", "/yaz"}, StartupKind::PrintDialog, "/tmp/a.bed"},
        {"upper-case switch is part of the path", {"/tmp/a.bed", "/YAZ"}, StartupKind::OpenDesign, "/tmp/a.bed /YAZ"},
        {"upper-case /HEMEN likewise", {"/tmp/a.bed", "/Hemen"}, StartupKind::OpenDesign, "/tmp/a.bed /Hemen"},
        {"a folder named like a switch stays in the path",
         {"/home/yazici/a.bed"},
         StartupKind::OpenDesign,
         "/home/yazici/a.bed"},
        {"a path alone opens the designer on it", {"/tmp/a.bed"}, StartupKind::OpenDesign, "/tmp/a.bed"},
        {"no argument: the designer on a new label", {}, StartupKind::Designer, ""},
        {"scripted picture stays headless", {"/tmp/a.bed", "--png", "/tmp/a.png"}, StartupKind::Headless, "/tmp/a.bed"},
        {"/yaz with a scripted PDF stays headless",
         {"/tmp/a.bed", "/yaz", "--pdf", "/tmp/a.pdf"},
         StartupKind::Headless,
         "/tmp/a.bed"},
    };
    for (const Case& c : cases) {
        QString error;
        const auto cl = parseCommandLine(c.arguments, &error);
        // Every case here must parse; the error text is shown if one does not.
        ASSERT_TRUE(cl.has_value()) << c.source << ": " << error.toStdString();
        EXPECT_EQ(decideStartup(*cl), c.kind) << c.source;
        EXPECT_EQ(cl->design, c.design) << c.source;
    }
}
