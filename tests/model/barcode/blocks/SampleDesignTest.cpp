// The sample design with one block of every barcode class: drawn by `Tesmar --png`, every
// symbol decodes to the value the sample shows.
#include "DesignSheet.h"

#include "model/document/TextBlock.h"
#include "model/fileformat/DesignFile.h"

#include <gtest/gtest.h>

#include <map>

namespace kalvora::blocktest {
namespace {

// What each block of the sample encodes, by its class.
const std::map<QString, std::string> sampleValues = {
    {QStringLiteral("TYeniBarkod"), "8690050220521"},
    {QStringLiteral("Barkod1D"), "8690123412341"},
    {QStringLiteral("TYeniQrcode"), "https://example.com"},
    {QStringLiteral("BarkodDatamatrix"), "Kalvora"},
    {QStringLiteral("qrcode"), "Kalvora"},
    {QStringLiteral("Gs1Datamatrix"), "0108680364066519"},
    {QStringLiteral("BarkodPDF417"), "Kalvora"},
    {QStringLiteral("Dovrin1d"), "869012341234"},
};

TEST(SampleDesignTest, EveryBarcodeClassDecodes)
{
    const QString path = QStringLiteral(KALVORA_SOURCE_DIR "/samples/barkodlar.bed");
    BlockDocument document;
    fileformat::LoadFromTextFile(document, path);
    std::map<QString, int> seen;
    for (const int dpi : {300, 600}) {
        const QImage image = DrawWithTesmar(path, dpi);
        ASSERT_FALSE(image.isNull()) << dpi;
        for (const auto& child : document.root().children()) {
            if (dynamic_cast<const TextBlock*>(child.get()))
                continue;
            const QString name = child->className();
            ++seen[name];
            const QRectF area = child->GetBounds().adjusted(-4, -4, 4, 6);
            EXPECT_EQ(DecodeArea(image, area, dpi), sampleValues.at(name)) << name.toStdString() << " at " << dpi;
        }
    }
    for (const auto& [name, value] : sampleValues)
        EXPECT_EQ(seen[name], 2) << name.toStdString() << " once in the sample";
}

} // namespace
} // namespace kalvora::blocktest
