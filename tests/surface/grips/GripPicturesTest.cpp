// The arrow pictures of the grips: each stays inside its target, points the way its index says,
// and is red exactly when hot.

#include "GuiApplication.h"
#include "surface/GripPictures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

// How a picture's ink lies: along a line (straight arrows) or curved around one corner of the
// picture, the block's corner (rotation arrows).
enum class Shape {
    // Slash is ink running from lower left to upper right; in inkMoments its x and y offsets have
    // opposite signs, so its tilt comes out negative, while Backslash gives a positive one.
    Slash,
    Horizontal,
    Backslash,
    Vertical,
    // The four Around values keep curvedAround's corner order (left-top, right-top, left-bottom,
    // right-bottom), so subtracting AroundLeftTop yields the corner index PointsTheWayOfItsIndex
    // compares against; reordering them breaks that test.
    AroundLeftTop,
    AroundRightTop,
    AroundLeftBottom,
    AroundRightBottom
};

// One row of the suite: rotate picks the picture family and its size, index goes unchanged to the
// drawing call, and shape says how the ink must lie.
struct PictureCase {
    const char* name;
    bool rotate;
    int index;
    Shape shape;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Blank pixels on every side of the target, so ink drawn past the target lands in pixels that
// DrawsOnlyInsideItsTarget counts as outside.
constexpr int Margin = 6;

// The picture on a transparent image, drawn at one target pixel to one image pixel, with a
// margin all round.
QImage drawn(const PictureCase& c, QRect& target)
{
    testing::ensureApplication();
    // The target is a square of the family's size with the image 2 × Margin larger; a picture size
    // of 11 would give a 23-pixel image with the target covering pixels 6 to 16.
    const int size = c.rotate ? RotatePictureSize : ResizePictureSize;
    target = QRect(Margin, Margin, size, size);
    QImage image(size + 2 * Margin, size + 2 * Margin, QImage::Format_ARGB32);
    // Starting fully transparent means any nonzero alpha afterwards is ink the picture drew.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (c.rotate)
        drawRotatePicture(painter, target, c.index);
    else
        drawResizePicture(painter, target, c.index);
    return image;
}

// The spread of the ink's x, its y, and of x against y, about the target's centre.
struct Moments {
    // Ink-weighted second moments about the target's centre, divided by the total weight so they
    // are averages in squared pixels.
    double xx = 0, yy = 0, xy = 0;
};

// How much a pixel belongs to the dark or red ink rather than to the light rim.
double inkWeight(QRgb p)
{
    // Alpha times darkness, each in 0..1: opaque black weighs 1, opaque white 0, a
    // half-transparent mid-grey about 0.25; pure red (qGray 87) still weighs about 0.66, so hot
    // pictures are measured too.
    return qAlpha(p) / 255.0 * (255 - qGray(p)) / 255.0;
}

// With no ink at all, total stays 0 and the divisions give non-numbers, so every comparison on the
// result fails.
Moments inkMoments(const QImage& image, const QRect& target)
{
    Moments m;
    double total = 0;
    // A QRectF made from a QRect spans to left + width, so its centre sits in the same frame as
    // the pixel centres taken at x + 0.5.
    const QPointF centre = QRectF(target).center();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double w = inkWeight(image.pixel(x, y));
            const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
            total += w;
            m.xx += w * dx * dx;
            m.yy += w * dy * dy;
            m.xy += w * dx * dy;
        }
    // Dividing by the total makes the moments independent of how much ink a picture has.
    for (double* v : {&m.xx, &m.yy, &m.xy})
        *v /= total;
    return m;
}

// The corner of the target (0 left-top, 1 right-top, 2 left-bottom, 3 right-bottom) from which
// the ink keeps the steadiest distance: the centre of an arc.
int curvedAround(const QImage& image, const QRect& target)
{
    // As a QRectF the corners lie on the outer pixel edges, right edge at left + width rather than
    // left + width − 1.
    const QRectF t(target);
    const QPointF corners[] = {t.topLeft(), t.topRight(), t.bottomLeft(), t.bottomRight()};
    int best = -1;
    // best stays -1 only if no spread compares below the start value, as when every spread is a
    // non-number.
    double bestSpread = 1e9;
    for (int i = 0; i < 4; ++i) {
        // Per corner, the weighted variance of the distance: mean of r² minus the square of mean
        // r; an arc centred on that corner keeps all ink at one radius.
        double total = 0, sum = 0, squares = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double w = inkWeight(image.pixel(x, y));
                const QPointF d = QPointF(x + 0.5, y + 0.5) - corners[i];
                const double r = std::hypot(d.x(), d.y());
                total += w;
                sum += w * r;
                squares += w * r * r;
            }
        // For ink all at radius 5: squares / total = 25, sum / total = 5, spread 25 − 25 = 0.
        const double spread = squares / total - (sum / total) * (sum / total);
        // A strict less-than keeps the earlier corner on a tie.
        if (spread < bestSpread) {
            bestSpread = spread;
            best = i;
        }
    }
    return best;
}

class GripPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(GripPicture, DrawsOnlyInsideItsTarget)
{
    QRect target;
    const QImage image = drawn(GetParam(), target);
    // Any alpha at all counts, so even faint antialiasing past the target is counted as outside.
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (target.contains(x, y) ? inside : outside) += qAlpha(image.pixel(x, y)) > 0;
    // Requiring more than 20 inked pixels inside stops a picture that draws nothing from passing
    // just by leaving the outside empty.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_P(GripPicture, IsRedOnlyWhenHot)
{
    QRect target;
    const QImage image = drawn(GetParam(), target);
    int red = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only fully opaque pixels count, leaving blended edge pixels out; pure red has qGray
            // 87, so a red pixel never also counts as dark.
            red += qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
            dark += qAlpha(p) == 255 && qGray(p) < 60;
        }
    // The rows below make indices 4 to 7 the hot copies of 0 to 3.
    const bool hot = GetParam().index >= HotPictureOffset;
    // Checked both ways: a hot picture needs red and no dark ink, a plain one dark and no red,
    // each by more than 5 pixels.
    EXPECT_EQ(red > 5, hot);
    EXPECT_EQ(dark > 5, !hot);
}

TEST_P(GripPicture, PointsTheWayOfItsIndex)
{
    QRect target;
    const QImage image = drawn(GetParam(), target);
    const Moments m = inkMoments(image, target);
    // The correlation of x and y, in -1..1; it is checked only for straight arrows, as a curve
    // around a corner can have any tilt.
    const double tilt = m.xy / std::sqrt(m.xx * m.yy); // -1 along /, +1 along \ (y grows downwards)
    switch (GetParam().shape) {
    case Shape::Slash: EXPECT_LT(tilt, -0.5); break;
    case Shape::Backslash: EXPECT_GT(tilt, 0.5); break;
    // Horizontal and vertical ink have no tilt; instead the spread along one axis must exceed
    // three times the other.
    case Shape::Horizontal: EXPECT_GT(m.xx, 3 * m.yy); break;
    case Shape::Vertical: EXPECT_GT(m.yy, 3 * m.xx); break;
    // Each rotation row pairs its picture with the opposite corner of the picture, left_top with
    // AroundRightBottom.
    default: EXPECT_EQ(curvedAround(image, target), int(GetParam().shape) - int(Shape::AroundLeftTop));
    }
}

// Indices 0 to 3 are plain and 4 to 7 repeat the same four directions in the same order.
INSTANTIATE_TEST_SUITE_P(Resize, GripPicture,
                         ::testing::Values(PictureCase{"up_right", false, 0, Shape::Slash},
                                           PictureCase{"horizontal", false, 1, Shape::Horizontal},
                                           PictureCase{"down_right", false, 2, Shape::Backslash},
                                           PictureCase{"vertical", false, 3, Shape::Vertical},
                                           PictureCase{"hot_up_right", false, 4, Shape::Slash},
                                           PictureCase{"hot_horizontal", false, 5, Shape::Horizontal},
                                           PictureCase{"hot_down_right", false, 6, Shape::Backslash},
                                           PictureCase{"hot_vertical", false, 7, Shape::Vertical}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Rotate, GripPicture,
                         ::testing::Values(PictureCase{"left_top", true, 0, Shape::AroundRightBottom},
                                           PictureCase{"right_top", true, 1, Shape::AroundLeftBottom},
                                           PictureCase{"left_bottom", true, 2, Shape::AroundRightTop},
                                           PictureCase{"right_bottom", true, 3, Shape::AroundLeftTop},
                                           PictureCase{"hot_left_top", true, 4, Shape::AroundRightBottom},
                                           PictureCase{"hot_right_top", true, 5, Shape::AroundLeftBottom},
                                           PictureCase{"hot_left_bottom", true, 6, Shape::AroundRightTop},
                                           PictureCase{"hot_right_bottom", true, 7, Shape::AroundLeftTop}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GripPictureIndex, OutsideTheRangeDrawsNothing)
{
    testing::ensureApplication();
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Both just below the first index and the first past the last; every call with them must leave
    // the image untouched.
    for (int index : {-1, GripPictureCount}) {
        drawResizePicture(painter, QRectF(2, 2, 11, 11), index);
        drawRotatePicture(painter, QRectF(2, 2, 13, 13), index);
    }
    // The painter is ended before comparing, so all drawing has reached the image.
    painter.end();
    QImage empty(20, 20, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    // QImage equality compares pixels, so any stray ink fails.
    EXPECT_EQ(image, empty);
}

} // namespace
} // namespace kalvora
