/*
 * Builds the shared setup for the wizard tests. DesignerSession copies the data-bound sample
 * design and its SQLite file into a scratch folder, cuts the barcode block out of the design text
 * and opens it in the main window. A test then runs the wizard and calls save(), which stores the
 * path that printSaved() later hands to Tesmar. It checks the saved text through savedPaper() and
 * the printed text through expectLabelsOfSampleRows(). writePostgresSample loads the same sample
 * rows into a running PostgreSQL server and, when given a password, makes every local login
 * require it.
 */
#include "WizardFlow.h"

#include "PdfPages.h"
#include "TesmarRun.h"
#include "data/support/PostgresServer.h"
#include "data/support/SampleData.h"
#include "data/QueryText.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/TextParser.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kalvora::app::testing {

namespace {

// The sample's barcode is a product number; the test rows have short codes that no scanner
// would check, so the labels keep only their two texts.
void withoutBarcode(const QString& design)
{
    QByteArray text = fileBytes(design);
    const qsizetype start = text.indexOf("    object TYeniBarkod\n");
    const qsizetype end = text.indexOf("\n    end\n", start);
    // Inside a helper, a failed ASSERT records the failure and returns from this function only, so
    // the constructor goes on and opens the unedited design.
    ASSERT_TRUE(start > 0 && end > start);
    // Removes everything from the block's first line through the closing "    end" line and its
    // newline, because 9 is the length of "\n    end\n". With start 100 and end 180, the 89 bytes
    // up to offset 188 go.
    text.remove(start, end + 9 - start);
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

// The window takes the shell's environment and the scripted prompts. Members are built in
// declaration order, so shell and answers must stay declared before window.
DesignerSession::DesignerSession() : window(shell.environment, answers.prompts())
{
    const QString design = shell.copy("samples/ornek-veri.bed", QStringLiteral("ornek-veri.bed"));
    // Must run before OpenDesign, so that the window reads the edited file.
    withoutBarcode(design);
    shell.copy("samples/ornek-veri.sqlite", QStringLiteral("ornek-veri.sqlite"));
    window.OpenDesign(design, OpenVariant::StartScreen);
    // The sample repeats each record by its ADET field; the test sources call it TEKRAR.
    paper().EtiketTekrarAlani = QStringLiteral("TEKRAR");
}

PaperOptions& DesignerSession::paper() const
{
    return window.document()->Paper();
}

QByteArray DesignerSession::save()
{
    // savePath is set before saveDesignAs so the scripted prompts answer the save dialog with this
    // file. `saved` is what printSaved prints, so save has to come first.
    saved = shell.dir.filePath(QStringLiteral("kaydedilen.bed"));
    answers.savePath = saved;
    EXPECT_TRUE(window.saveDesignAs());
    return fileBytes(saved);
}

QString DesignerSession::printSaved() const
{
    const QString pdf = shell.dir.filePath(QStringLiteral("baski.pdf"));
    const test::TesmarOutcome outcome =
        test::runTesmar({saved, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    return outcome.exitCode == 0 ? test::pdfText(pdf) : QString();
}

QString savedPaper(const QByteArray& designText, const char* property)
{
    const fileformat::ObjectNode root = fileformat::parseObjectText(designText);
    const QByteArray path = QByteArray("Paper.") + property;
    // Only the root object's own properties are searched, and the first one whose path is
    // "Paper.<property>" wins; "TableName" looks for "Paper.TableName".
    for (const PropertyNode& p : root.properties)
        if (p.path == path)
            return p.value.text;
    return {};
}

void expectLabelsOfSampleRows(const QString& printed)
{
    EXPECT_EQ(printed.count(QStringLiteral("Elma")), 2) << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("O'Neil")), 1) << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("x') OR (1=1")), 1) << printed.toStdString();
}

namespace {

bool fillSample(QSqlDatabase& db, const QString& password)
{
    QSqlQuery q(db);
    // The quoted table name makes PostgreSQL keep it as upper-case URUNLER, the name the wizard
    // tests look for later.
    if (!q.exec(
            QStringLiteral("CREATE TABLE \"URUNLER\" (\"KOD\" TEXT, \"AD\" TEXT, \"TEKRAR\" INTEGER, \"FIYAT\" REAL)")))
        return false;
    for (const test::SampleRow& r : test::sampleRows()) {
        // Each row is prepared anew and its four values are bound in column order. The first
        // failing statement ends the fill with false and leaves the rows already inserted in
        // place.
        q.prepare(QStringLiteral("INSERT INTO \"URUNLER\" VALUES (?, ?, ?, ?)"));
        q.addBindValue(r.code);
        q.addBindValue(r.name);
        q.addBindValue(r.repeat);
        q.addBindValue(r.price);
        if (!q.exec())
            return false;
    }
    if (password.isEmpty())
        return true;
    // The password is spliced into the statement as a literal quoted by quoteText, not bound as a
    // parameter.
    return q.exec(QStringLiteral("ALTER ROLE kalvora PASSWORD %1").arg(data::quoteText(password)));
}

} // namespace

bool writePostgresSample(const test::PostgresServer& server, const QString& password)
{
    const QString name = QStringLiteral("wizard-sample");
    bool ok = false;
    {
        // A named connection leaves the default connection alone. It lives only inside this block,
        // so no QSqlDatabase copy remains when removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // When the host name is a folder, libpq connects through the server's Unix socket in that
        // folder, and the port picks the socket file.
        db.setHostName(server.socketFolder());
        db.setPort(server.port());
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(QStringLiteral("kalvora"));
        ok = db.open() && fillSample(db, password);
        if (ok && !password.isEmpty()) { // from now on every local login needs its password
            QFile hba(server.dataFolder() + QStringLiteral("/pg_hba.conf"));
            // The password was set above on a session that was already logged in, so that session
            // can still call pg_reload_conf to make the server read the rewritten file.
            ok = hba.open(QIODevice::WriteOnly | QIODevice::Truncate) && hba.write("local all all scram-sha-256\n") > 0;
            hba.close();
            ok = ok && QSqlQuery(db).exec(QStringLiteral("SELECT pg_reload_conf()"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace kalvora::app::testing
