// The picture of an image block: embedded only when Gomulu, and a design without the Gomulu
// line embeds.

#include "ClassTestSupport.h"

#include "model/shapes/Bitmap.h"
#include "model/shapes/Image.h"
#include "model/fileformat/DesignFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kalvora::test {
namespace {

// Returns the first block on the label as an Image; the check records a failure when that block is
// not one.
Image& onlyImage(BlockDocument& document)
{
    auto* image = dynamic_cast<Image*>(document.root().child(0));
    EXPECT_NE(image, nullptr);
    return *image;
}

// A solid picture of the given size, so any pixel can be compared after a load.
QImage redPixels(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 0, 0));
    return image;
}

TEST(ImageEmbedding, EmbeddedPictureWritesItsDataAndNoGomuluLine)
{
    auto image = std::make_unique<Image>();
    image->setPicture(bitmapPicture(redPixels(3, 2)));
    image->Gomulu = true;
    // The picture is copied before the block moves into the document, so its data can be compared
    // with what comes back.
    const Picture picture = image->picture();
    const auto document = documentWith(std::move(image));

    const QStringList lines = writtenLines(*document);
    // An embedded picture is written as an Image.Data block, with no Gomulu line; on loading, the
    // missing line makes Gomulu true again, as DesignWithoutGomuluLineEmbeds shows.
    EXPECT_TRUE(lines.contains(QStringLiteral("Image.Data = {")));
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("Gomulu"))) << qPrintable(line);

    const auto loaded = loadText(fileformat::SaveToTextStream(*document));
    Image& back = onlyImage(*loaded);
    EXPECT_TRUE(back.Gomulu);
    EXPECT_EQ(back.picture().className, QByteArray("TBitmap"));
    EXPECT_EQ(back.picture().ownData, picture.ownData);
    // Pixel (2, 1) is the bottom-right corner of the 3 x 2 picture.
    EXPECT_EQ(back.picture().image().pixel(2, 1), qRgb(200, 0, 0));
}

TEST(ImageEmbedding, PictureKeptByFileNameIsNotWritten)
{
    auto image = std::make_unique<Image>();
    image->setPicture(bitmapPicture(redPixels(3, 2)));
    // Gomulu is left at its constructed value, false, so the picture is kept only by file name: a
    // Gomulu = False line is written and no Image.* line is.
    image->DosyaIsmi = QStringLiteral("logo.bmp");
    const auto document = documentWith(std::move(image));

    const QStringList lines = writtenLines(*document);
    EXPECT_TRUE(lines.contains(QStringLiteral("Gomulu = False")));
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("Image."))) << qPrintable(line);

    const auto loaded = loadText(fileformat::SaveToTextStream(*document));
    EXPECT_FALSE(onlyImage(*loaded).Gomulu);
    EXPECT_EQ(onlyImage(*loaded).DosyaIsmi, QStringLiteral("logo.bmp"));
}

TEST(ImageEmbedding, DesignWithoutGomuluLineEmbeds)
{
    // The design gives only a file name, so Gomulu takes the value used when the line is missing.
    const auto loaded = loadText(designWith("Image", {QStringLiteral("DosyaIsmi = 'a.bmp'")}));
    const Image& image = onlyImage(*loaded);
    EXPECT_TRUE(image.Gomulu);
    // Nothing was read into the picture: it is still the built-in one, and now embedded.
    EXPECT_EQ(image.picture().ownData, placeholderBitmap().ownData);
    EXPECT_TRUE(writtenLines(*loaded).contains(QStringLiteral("Image.Data = {")));
}

TEST(ImageEmbedding, GomuluLineIsMatchedInAnyCase)
{
    // Both the class name and the property name are written in lower case here and still match.
    const auto loaded = loadText(designWith("image", {QStringLiteral("gomulu = False")}));
    EXPECT_FALSE(onlyImage(*loaded).Gomulu);
}

TEST(ImageEmbedding, MetafileIsNeverEmbedded)
{
    Image image;
    image.Gomulu = true;
    Picture metafile;
    metafile.className = "TMetafile";
    metafile.ownData = QByteArray("\x08\x00\x00\x00\x01\x00\x00\x00", 8);
    // Setting a TMetafile picture clears Gomulu even though it was true just before.
    image.setPicture(metafile);
    EXPECT_FALSE(image.Gomulu);
    EXPECT_EQ(image.picture().className, QByteArray("TMetafile"));
}

TEST(ImageEmbedding, OtherPicturesBecomeBitmaps)
{
    // Encodes the red picture as PNG into memory, as if it had been read from a file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    redPixels(4, 4).save(&buffer, "PNG");

    Image image;
    // setPicture stores the PNG as a TBitmap: its file image begins with the "BM" bitmap signature
    // and keeps the 4 x 4 size.
    image.setPicture(Picture::fromFileImage(png));
    EXPECT_EQ(image.picture().className, QByteArray("TBitmap"));
    EXPECT_TRUE(image.picture().fileImage().startsWith("BM"));
    EXPECT_EQ(image.picture().image().size(), QSize(4, 4));
}

TEST(ImageEmbedding, BuiltInPictureIsAReadableBitmap)
{
    // The built-in picture is a 16 x 16 bitmap, and a newly built Image carries exactly its data.
    const Picture picture = placeholderBitmap();
    EXPECT_EQ(picture.className, QByteArray("TBitmap"));
    EXPECT_EQ(picture.image().size(), QSize(16, 16));
    EXPECT_EQ(Image().picture().ownData, picture.ownData);
}

} // namespace
} // namespace kalvora::test
