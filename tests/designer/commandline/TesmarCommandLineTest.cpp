/*
 * Runs Tesmar through runTesmar and checks its exit code, standard output and standard error:
 * --help must equal helpText() and show every entry of commandLineOptions(), --version prints one
 * version line, and an unknown switch exits 1 with a one-line message. parseCommandLine is checked
 * directly for --calibration-page, which takes the printer name as its next argument. The manual
 * page is rendered with man and must give each switch of the same option table an entry. A
 * parameterised suite runs headless jobs whose stderr must stay empty.
 */
#include "designer/CommandLine.h"
#include "designer/CommandLineHelp.h"

#include "TesmarRun.h"
#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

using test::runTesmar;

// Folder of sample designs in the source tree; Design below points at one of them.
const QString Samples = QStringLiteral(KALVORA_SOURCE_DIR "/samples");

// The first word of an option's usage: the switch itself.
QString switchOf(const OptionHelp& option)
{
    // section with start and end 0 keeps the text before the first space, so a usage "--pdf X"
    // gives "--pdf", and a usage with no space comes back whole.
    return QString::fromUtf16(option.usage).section(u' ', 0, 0);
}

TEST(TesmarHelp, ListsEveryOptionOnALineOfItsOwnAndExitsZero)
{
    const test::TesmarOutcome outcome = runTesmar({QStringLiteral("--help")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, QString());
    EXPECT_EQ(outcome.output, helpText());
    const QStringList lines = outcome.output.split(u'\n');
    for (const OptionHelp& option : commandLineOptions()) {
        const QString usage = QString::fromUtf16(option.usage);
        const QString description = QString::fromUtf16(option.description);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            // Usage and description must share one line, the usage at its start after indentation
            // and the description at its end, so an entry wrapped over two lines fails.
            return line.trimmed().startsWith(usage) && line.endsWith(description);
        })) << usage.toStdString();
    }
}

// The options the issue asks --help to name, its own and the print log's.
TEST(TesmarHelp, NamesTheScriptingOptions)
{
    const QString help = helpText();
    for (const char* name :
         {"--reprint", "--print-log", "--no-verify", "--calibration-page", "--pdf", "--png", "--resave", "--version"})
        EXPECT_TRUE(help.contains(QRegularExpression(QStringLiteral("\\n  %1\\b").arg(QLatin1String(name))))) << name;
}

TEST(TesmarHelp, VersionPrintsTheVersionAndExitsZero)
{
    const test::TesmarOutcome outcome = runTesmar({QStringLiteral("--version")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, QString());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Tesmar \\d+\\.\\d+(\\.\\d+)?\\n$")).match(outcome.output).hasMatch())
        << outcome.output.toStdString();
}

TEST(TesmarHelp, AnUnknownOptionIsAUsageError)
{
    const test::TesmarOutcome outcome = runTesmar({QStringLiteral("--yardim")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, QStringLiteral("unknown option --yardim\n"));
}

TEST(TesmarCommandLine, CalibrationPageNeedsAPrinter)
{
    QString error;
    // Without the printer name parsing fails and says why through error.
    EXPECT_FALSE(parseCommandLine({QStringLiteral("--calibration-page")}, &error));
    EXPECT_EQ(error, QStringLiteral("--calibration-page needs a printer name"));
    // The word after --calibration-page is taken as the printer and --pdf still gets its own
    // argument; no design path is needed for this job.
    const auto cl = parseCommandLine({QStringLiteral("--calibration-page"), QStringLiteral("Etiketci"),
                                      QStringLiteral("--pdf"), QStringLiteral("k.pdf")},
                                     &error);
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->calibrationPrinter, QStringLiteral("Etiketci"));
    EXPECT_EQ(cl->pdfOut, QStringLiteral("k.pdf"));
    EXPECT_TRUE(cl->design.isEmpty());
}

// man -l renders the installed page without a warning and names every option of the help.
TEST(TesmarManualPage, RendersEveryOption)
{
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width, no pager and a fixed locale make the rendering the same on each machine, and
    // --warnings puts rendering warnings on stderr, which must stay empty.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    env.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                      QStringLiteral(KALVORA_SOURCE_DIR "/data/Tesmar.1")});
    // Waits up to sixty seconds for man to finish.
    ASSERT_TRUE(man.waitForFinished(60000));
    const QString page = QString::fromUtf8(man.readAllStandardOutput());
    EXPECT_EQ(man.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(man.readAllStandardError()), QString());
    EXPECT_TRUE(page.startsWith(QStringLiteral("TESMAR(1)"))) << page.left(200).toStdString();
    for (const OptionHelp& option : commandLineOptions())
        EXPECT_TRUE(page.contains(
            QRegularExpression(QStringLiteral("\\n {7}%1\\b").arg(QRegularExpression::escape(switchOf(option))))))
            << switchOf(option).toStdString() << " has no entry of its own";
}

// Headless jobs run with no display and no XDG_RUNTIME_DIR; on success stderr stays empty.
struct QuietCase {
    const char* name;
    QStringList arguments; // OUT stands for a file in the test's folder
};

// Lets googletest print a case by its name.
void PrintTo(const QuietCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeadlessStderr : public testing::TestWithParam<QuietCase> {};

TEST_P(HeadlessStderr, StaysEmptyOnSuccess)
{
    QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    // OUT is replaced inside each argument, so "OUT.png" becomes cikti.png in the temporary folder
    // and every output lands there.
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("OUT"), dir.filePath(QStringLiteral("cikti")));
    const test::TesmarOutcome outcome = runTesmar(arguments, dir.path());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, QString());
}

const QString Design = Samples + QStringLiteral("/ornek-etiket.bed");

INSTANTIATE_TEST_SUITE_P(
    Jobs, HeadlessStderr,
    testing::Values(QuietCase{"Png", {Design, QStringLiteral("--png"), QStringLiteral("OUT.png")}},
                    QuietCase{"Resave", {Design, QStringLiteral("--resave"), QStringLiteral("OUT.bed")}},
                    QuietCase{"HemenToPdf",
                              {Design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), QStringLiteral("OUT.pdf")}},
                    QuietCase{"PreviewPdf", {Design, QStringLiteral("--preview-pdf"), QStringLiteral("OUT.pdf")}},
                    QuietCase{"CalibrationPage",
                              {QStringLiteral("--calibration-page"), QStringLiteral("PDF"), QStringLiteral("--pdf"),
                               QStringLiteral("OUT.pdf")}}),
    [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::app
