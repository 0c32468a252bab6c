// Every design in samples/ reads, draws through Tesmar --png at the label's size, and is stable
// under writing: what Tesmar writes reads back and writes the same bytes again.

#include "TesmarRun.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Samples are read from the source tree; everything these tests produce goes under the build tree.
const QString samplesDir = QStringLiteral(KALVORA_SOURCE_DIR "/samples");

// Only *.bed files directly in samples/, sorted by name, so the generated test instances keep a
// stable order.
std::vector<std::string> sampleNames()
{
    std::vector<std::string> names;
    for (const QString& file : QDir(samplesDir).entryList({QStringLiteral("*.bed")}, QDir::Files, QDir::Name))
        names.push_back(file.toStdString());
    return names;
}

QString output(const std::string& sample, const char* suffix)
{
    const QString dir = QStringLiteral(KALVORA_BINARY_DIR "/tests/model/fileformat/samples");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QString::fromStdString(sample) + QLatin1String(suffix);
}

// Hands Tesmar's error text back so the ASSERT can print it when the exit code is not 0.
int tesmar(const QStringList& arguments, QString* errors)
{
    const kalvora::test::TesmarOutcome outcome = kalvora::test::runTesmar(arguments);
    *errors = outcome.errors;
    return outcome.exitCode;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts every pixel that is not pure white, so anti-aliased grey edges count as ink too.
int inkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

class SampleDesign : public ::testing::TestWithParam<std::string> {
protected:
    QString path() const { return samplesDir + QLatin1Char('/') + QString::fromStdString(GetParam()); }
};

TEST_P(SampleDesign, DrawsAtTheLabelSize)
{
    kalvora::BlockDocument document;
    kalvora::fileformat::LoadFromTextFile(document, path());
    const QString png = output(GetParam(), ".png");
    // Removed first, so a run that writes nothing cannot pass on an image left from before.
    QFile::remove(png);
    QString errors;
    ASSERT_EQ(tesmar({path(), QStringLiteral("--png"), png, QStringLiteral("--dpi"), QStringLiteral("100")}, &errors),
              0)
        << errors.toStdString();
    const QImage image(png);
    // Pixels per millimetre at 100 dpi. An 80 mm width gives qRound(314.96) = 315 pixels.
    const double perMm = 100 / 25.4;
    EXPECT_EQ(image.width(), qRound(document.Paper().Width * perMm));
    EXPECT_EQ(image.height(), qRound(document.Paper().Height * perMm));
    // More than one pixel in a hundred must be non-white.
    EXPECT_GT(inkPixels(image), image.width() * image.height() / 100) << "the label shows something";
}

TEST_P(SampleDesign, WritingIsStable)
{
    const QString once = output(GetParam(), ".once.bed");
    const QString twice = output(GetParam(), ".twice.bed");
    QString errors;
    ASSERT_EQ(tesmar({path(), QStringLiteral("--resave"), once}, &errors), 0) << errors.toStdString();
    ASSERT_EQ(tesmar({once, QStringLiteral("--resave"), twice}, &errors), 0) << errors.toStdString();
    // The second rewrite is compared with the first, not with the sample, so a sample written by
    // another tool may change once but must then stay fixed.
    EXPECT_EQ(contents(twice), contents(once));
}

// Drops the last four characters (".bed") and replaces any non-alphanumeric character with '_',
// since gtest accepts only letters, digits and underscores in parameter names: "ornek-etiket.bed"
// becomes ornek_etiket.
std::string caseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param.substr(0, info.param.size() - 4))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleDesign, ::testing::ValuesIn(sampleNames()), caseName);

} // namespace
