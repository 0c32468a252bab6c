/*
 * Exercises PrintAndLog and PrintLogStore against a SQLite log file in a temporary folder. The
 * fixture builds 20 dataless labels printed to the built-in PDF printer, and onlyEntry reopens the
 * store and expects exactly one entry, the run just logged. The tests cover a cancelled run, a
 * failed one, the settings an entry records, and the design and day filters of list.
 */
#include "LogFixtures.h"
#include "RunFixtures.h"

#include "print/RunError.h"
#include "print/log/LoggedRun.h"
#include "print/log/PrintLogStore.h"

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

struct LoggedRunFixture : ::testing::Test {
    QTemporaryDir dir;
    // The first part of the location is left empty; the log file lies below the fixture's own
    // temporary folder.
    PrintLogLocation log{{}, dir.filePath(QStringLiteral("log/baski.sqlite"))};
    std::unique_ptr<BlockDocument> document;
    std::vector<QString> seen;

    // 20 labels without data; the probe evaluates `script` on each.
    void makeRun(const QString& script = QStringLiteral("#ETIKETNO"))
    {
        document = test::makeDocument({}, &seen, script);
        document->Paper().EtiketSayisi = 20;
    }
    PrintTarget target() const
    {
        return {QString::fromUtf16(BuiltInPdfPrinter), dir.filePath(QStringLiteral("x.pdf"))};
    }
    PrintLogEntry onlyEntry() const
    {
        PrintLogStore store(log);
        QString error;
        EXPECT_TRUE(store.open(&error)) << error.toStdString();
        const auto entries = store.list({}, &error);
        EXPECT_TRUE(entries && entries->size() == 1) << error.toStdString();
        // Falls back to a default entry, so a missing or surplus entry shows up as failed field
        // checks instead of a crash.
        return entries && !entries->empty() ? entries->front() : PrintLogEntry{};
    }
};

TEST_F(LoggedRunFixture, CancelledRunIsLoggedWithTheLabelItStoppedAt)
{
    makeRun();
    RunHooks hooks;
    int drawn = 0;
    hooks.progress = [&drawn](const RunProgress&) { ++drawn; };
    // Cancel turns true once eight labels are drawn, so the entry keeps those 8 labels, stops at
    // label 9, and still counts all 20 planned labels.
    const LoggedRunResult result =
        PrintAndLog(*document, target(), nullptr, hooks, {}, log, [&drawn] { return drawn == 8; });
    EXPECT_TRUE(result.logError.isEmpty()) << result.logError.toStdString();
    const PrintLogEntry entry = onlyEntry();
    EXPECT_EQ(entry.outcome, RunOutcome::Cancelled);
    EXPECT_EQ(entry.outcomeLabel, 9);
    EXPECT_EQ(entry.labels.size(), 8);
    EXPECT_EQ(outcomeText(entry), QStringLiteral("iptal edildi: etiket 9"));
    EXPECT_EQ(entry.labelCount, 20);
    EXPECT_TRUE(entry.finishedAt.isValid());
}

TEST_F(LoggedRunFixture, FailedRunIsLoggedWithItsMessage)
{
    makeRun(QStringLiteral("SAYAC("));
    // The unclosed "SAYAC(" fails on the first label; the RunError still reaches the caller, but
    // only after the failed entry has been written.
    EXPECT_THROW(PrintAndLog(*document, target(), nullptr, {}, {}, log), RunError);
    const PrintLogEntry entry = onlyEntry();
    EXPECT_EQ(entry.outcome, RunOutcome::Failed);
    EXPECT_EQ(entry.outcomeLabel, 1);
    EXPECT_FALSE(entry.message.isEmpty());
    EXPECT_TRUE(outcomeText(entry).startsWith(QStringLiteral("hata: etiket 1: "))) << outcomeText(entry).toStdString();
}

// The entry keeps who printed what where; the data source without its password.
TEST_F(LoggedRunFixture, EntryHoldsTheRunsSettingsAndNoPassword)
{
    makeRun();
    PaperOptions& paper = document->Paper();
    paper.ConString =
        QStringLiteral("Provider=PostgreSQL;Data Source=db:5432;Database=stok;User ID=etiket;Password=gizli9");
    paper.SQL.lines = QStringList{QStringLiteral("SELECT * FROM STOK")};
    paper.DataKullan = true; // logged as the design says; this run draws without the data set
    paper.BaslangicSatir = 2;
    paper.BaslangicSutun = 2;
    const QString design = dir.filePath(QStringLiteral("tasarim.bed"));
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Known contents, so the design's hash can be checked against a fixed value.
    file.write("abc");
    file.close();
    // The fifth argument carries the design path that the entry records and hashes.
    PrintAndLog(*document, target(), nullptr, {}, {design}, log);
    const PrintLogEntry entry = onlyEntry();
    EXPECT_EQ(entry.designPath, design);
    // SHA-256 of "abc", FIPS 180-2 appendix B.1.
    EXPECT_EQ(entry.designSha256, QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(entry.sourceKind, QStringLiteral("PostgreSQL"));
    // The logged connection drops the password but keeps the other fields, such as the user.
    EXPECT_FALSE(entry.sourceConnection.contains(QStringLiteral("gizli9")));
    EXPECT_TRUE(entry.sourceConnection.contains(QStringLiteral("User ID=etiket")));
    EXPECT_EQ(entry.sourceQuery, QStringLiteral("SELECT * FROM STOK"));
    EXPECT_EQ(entry.startRow, 2);
    EXPECT_EQ(entry.startColumn, 2);
    EXPECT_EQ(entry.pdfFile, dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_EQ(entry.outcome, RunOutcome::Completed);
    EXPECT_EQ(entry.labels.size(), 20);
    EXPECT_FALSE(entry.user.isEmpty());
    EXPECT_FALSE(entry.host.isEmpty());
}

// Filters of the log window: by design and by day.
TEST_F(LoggedRunFixture, ListFiltersByDesignAndDate)
{
    PrintLogStore store(log);
    QString error;
    ASSERT_TRUE(store.open(&error)) << error.toStdString();
    // Three entries on the same day are begun but never finished; list shows them all the same.
    for (const char* path : {"/etiketler/raf.bed", "/etiketler/koli.bed", "/arsiv/raf.bed"}) {
        PrintLogEntry entry;
        entry.startedAt = QDateTime(QDate(2026, 3, 4), QTime(12, 0));
        entry.designPath = QString::fromLatin1(path);
        ASSERT_TRUE(store.begin(entry, &error)) << error.toStdString();
    }
    auto count = [&store](const PrintLogFilter& filter) {
        const auto entries = store.list(filter, nullptr);
        return entries ? int(entries->size()) : -1;
    };
    EXPECT_EQ(count({}), 3);
    // The design filter matches both paths ending in raf.bed, whatever their folder.
    EXPECT_EQ(count({QStringLiteral("raf.bed"), {}, {}}), 2);
    // Both date bounds include the day itself; a start after it or an end before it excludes all
    // three.
    EXPECT_EQ(count({{}, QDate(2026, 3, 4), QDate(2026, 3, 4)}), 3);
    EXPECT_EQ(count({{}, QDate(2026, 3, 5), {}}), 0);
    EXPECT_EQ(count({{}, {}, QDate(2026, 3, 3)}), 0);
    // The quoted text matches no design, so it cannot have widened the SQL query.
    EXPECT_EQ(count({QStringLiteral("x' OR '1'='1"), {}, {}}), 0) << "the filter is a bound value";
}

} // namespace
} // namespace kalvora::print
