/*
 * Runs PrintLabels while keeping a print log entry for the run. The entry is built from the
 * document, target and source before printing, then opened in the store. Wrapped hooks add each
 * label's record to the entry and remember whether cancelling was asked. After the run, or on a
 * RunError, the outcome, finish time and current printer settings are filled in and the entry is
 * finished. Log failures only go into logError. For a reprint, the run follows the reprint's plan.
 */
#include "print/log/LoggedRun.h"

#include "data/SourceKind.h"
#include "model/document/BlockDocument.h"
#include "print/RunError.h"
#include "print/log/PrintLogStore.h"
#include "print/log/Reprint.h"
#include "script/ConnectionPassword.h"

#include <QFileInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace kalvora::print {

namespace {

// The login name of the process's user.
QString userName()
{
    const passwd* entry = getpwuid(getuid());
    // When the user id has no password entry, the USER environment variable is used.
    return entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
}

// The kind of the data source as the data dialog names it, else its provider.
QString sourceKind(const QString& conString)
{
    const QString caption = data::connectionKindCaption(conString);
    // A caption equal to "Yok" is not used; the Provider key of the connection string is taken
    // instead.
    if (caption != QLatin1String("Yok"))
        return caption;
    return script::ConnectionString::parse(conString).value(u"Provider");
}

QString printerSettings(const BlockDocument& document)
{
    const PaperOptions& paper = document.Paper();
    // Sheet lengths are converted from the document's unit to millimetres with one decimal, while
    // the printer margins are shown as stored.
    auto mm = [&document](double length) {
        return QString::number(ConvertLength(document.unitType(), UnitType::Millimeter, length), 'f', 1);
    };
    return QStringLiteral("%1x%2 dpi; kağıt %3x%4 mm; yazıcı kenarı %5, %6 mm")
        .arg(paper.DpiX())
        .arg(paper.DpiY())
        .arg(mm(paper.TamSayfaGenislik), mm(paper.TamSayfaYukseklik))
        .arg(paper.YaziciSolBosluk)
        .arg(paper.YaziciUstBosluk);
}

PrintLogEntry startEntry(const BlockDocument& document, const PrintTarget& target, const RunSource& source)
{
    const PaperOptions& paper = document.Paper();
    PrintLogEntry e;
    e.startedAt = QDateTime::currentDateTimeUtc();
    e.user = userName();
    e.host = QSysInfo::machineHostName();
    // An empty path stays empty; any other path becomes absolute, so the entry names the same file
    // whatever the working directory.
    e.designPath = source.designPath.isEmpty() ? QString() : QFileInfo(source.designPath).absoluteFilePath();
    e.designSha256 = designFingerprint(e.designPath);
    e.printer = target.printer;
    e.printerSettings = printerSettings(document);
    e.pdfFile = target.pdfFile.isEmpty() ? QString() : QFileInfo(target.pdfFile).absoluteFilePath();
    e.labelCount = paper.EtiketSayisi;
    e.repeatCount = paper.EtiketTekrarSayisi;
    e.repeatField = paper.EtiketTekrarAlani;
    e.startRow = paper.BaslangicSatir;
    e.startColumn = paper.BaslangicSutun;
    if (paper.DataKullan) {
        // The password is split off so the logged connection string does not contain it.
        e.sourceConnection = script::splitPassword(paper.ConString).withoutPassword;
        e.sourceKind = sourceKind(e.sourceConnection);
        e.sourceQuery = paper.SQL.lines.join(u'\n');
    }
    if (const Reprint* reprint = source.reprint) {
        // The entry's numbering starts where the reprinted labels started, and the progress hook
        // then adds their records one by one.
        e.labels.firstLabelNo = reprint->labels.firstLabelNo;
        e.reprintOf = reprint->run;
        e.reprintFrom = reprint->from;
        e.reprintTo = reprint->to;
    }
    return e;
}

} // namespace

LoggedRunResult PrintAndLog(BlockDocument& document, const PrintTarget& target, data::DataSet* data,
                            const RunHooks& hooks, const RunSource& source, const PrintLogLocation& log,
                            const std::function<bool()>& cancel)
{
    LoggedRunResult result;
    PrintLogEntry entry = startEntry(document, target, source);
    PrintLogStore store(log);
    // begin runs only when open succeeded, and a false logged skips finish later, while the
    // printing goes ahead either way.
    const bool logged = store.open(&result.logError) && store.begin(entry, &result.logError);
    bool cancelled = false;
    RunHooks run = hooks;
    RunControl control;
    if (source.reprint)
        control.plan = &source.reprint->labels;
    // The entry is captured by reference, so each label the run reports is added to the plan that
    // finish writes.
    run.progress = [&entry, &hooks](const RunProgress& p) {
        entry.labels.append(p.recordNo);
        if (hooks.progress)
            hooks.progress(p);
    };
    // Each answer is stored, so after the run cancelled holds the last answer; with no cancel
    // function it stays false.
    control.cancel = [&cancelled, &cancel] { return cancelled = cancel && cancel(); };
    auto end = [&](RunOutcome outcome, const QString& message) {
        entry.outcome = outcome;
        // The stopping label is the one after those drawn: a failure after 8 labels logs label 9.
        entry.outcomeLabel = outcome == RunOutcome::Completed ? 0 : entry.labels.size() + 1;
        entry.message = message;
        entry.finishedAt = QDateTime::currentDateTimeUtc();
        // The printer settings are read again so the entry holds them as they stand after the run.
        entry.printerSettings = printerSettings(document);
        if (logged)
            store.finish(entry, &result.logError);
    };
    try {
        result.sheets = PrintLabels(document, target, data, run, control);
    } catch (const RunError& e) {
        end(RunOutcome::Failed, e.message);
        // The error is rethrown only after the log entry holds it.
        throw;
    }
    end(cancelled ? RunOutcome::Cancelled : RunOutcome::Completed, {});
    return result;
}

} // namespace kalvora::print
