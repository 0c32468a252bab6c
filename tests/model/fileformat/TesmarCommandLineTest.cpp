// Tesmar's scriptable options: --resave, --png and the exit code of an unreadable design.

#include "TesmarRun.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using ProcessResult = kalvora::test::TesmarOutcome;

ProcessResult tesmar(const QStringList& arguments)
{
    return kalvora::test::runTesmar(arguments);
}

QString source(const char* relative)
{
    return QStringLiteral(KALVORA_SOURCE_DIR "/") + QLatin1String(relative);
}
// Outputs go into a cli folder under the build tree, created if needed.
QString output(const char* name)
{
    const QString dir = QStringLiteral(KALVORA_BINARY_DIR "/tests/model/fileformat/cli");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TesmarCommandLine, ResaveWritesTheSameBytes)
{
    // Each design must be written back as its own exact bytes. All three share one output file.
    for (const char* design : {"tests/model/fileformat/data/every-form.bed", "tests/model/fileformat/data/new-rect.bed",
                               "samples/ornek-etiket.bed"}) {
        const QString out = output("resaved.bed");
        // Removed so that a run that writes nothing reads back as empty rather than as the
        // previous design's file.
        QFile::remove(out);
        const ProcessResult run = tesmar({source(design), QStringLiteral("--resave"), out});
        EXPECT_EQ(run.exitCode, 0) << design << run.errors.toStdString();
        EXPECT_EQ(contents(out), contents(source(design))) << design;
    }
}

TEST(TesmarCommandLine, PngDrawsTheLabelAtTheAskedResolution)
{
    // The sample: an 80 x 40 mm label, a dark band across the top, a red dot on the right.
    const QString out = output("ornek.png");
    for (int dpi : {300, 96}) {
        QFile::remove(out);
        const ProcessResult run = tesmar({source("samples/ornek-etiket.bed"), QStringLiteral("--png"), out,
                                          QStringLiteral("--dpi"), QString::number(dpi)});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage image(out);
        // Pixel positions truncate millimetres times dots per millimetre. At 300 dpi, at(40, 5)
        // reads pixel (472, 59), since 40 × 11.811 = 472.44 and 5 × 11.811 = 59.06.
        const double perMm = dpi / 25.4;
        // The size rounds instead: 80 mm at 96 dpi is 302.36, so 302 pixels.
        EXPECT_EQ(image.width(), qRound(80 * perMm));
        EXPECT_EQ(image.height(), qRound(40 * perMm));
        auto at = [&](double xMm, double yMm) { return image.pixelColor(int(xMm * perMm), int(yMm * perMm)); };
        EXPECT_EQ(at(40, 5), QColor(0x1F, 0x4E, 0x79)) << "band at " << dpi;
        EXPECT_EQ(at(69, 21), QColor(0xC0, 0x00, 0x00)) << "dot at " << dpi;
        EXPECT_EQ(at(69, 35), QColor(Qt::white)) << "below the dot at " << dpi;
    }
}

TEST(TesmarCommandLine, UnreadableDesignExitsWithTwo)
{
    const QString bad = output("bad.bed");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("object BlockDocument: BlockDocument\r\n  object Gadget\r\n  end\r\nend\r\n");
    f.close();
    const ProcessResult run = tesmar({bad, QStringLiteral("--png"), output("bad.png")});
    // An unreadable design exits with 2, passes the reader's message with its line on to the error
    // output, and leaves no PNG behind.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Class Gadget not found on line 2"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output("bad.png")));
}
