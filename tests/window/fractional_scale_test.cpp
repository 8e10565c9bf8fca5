// The pictures on a screen of any scale: smooth where the scale is not one a render is made for.
// Run at the scale factor that QT_SCALE_FACTOR gives.
#include "tests/support/window/window_driver.h"
#include "window/widgets/picture_box.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace window::testing {
namespace {

constexpr std::array<const char*, game::TileCount> TilePictures{"bird-of-prey", "owl",
                                                                "crested-kingfisher", "kingfisher"};

QImage asset(const std::string& name) {
    return QImage(QStringLiteral(":/assets/%1.png").arg(QString::fromStdString(name)))
        .convertToFormat(QImage::Format_RGB32);
}

// The mean difference of the colour channels of the two images' common top-left
// part, from 0 (the same) to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * width * height);
}

class OnAScaledScreen : public ::testing::Test {
protected:
    [[nodiscard]] qreal scale() { return driver.mainWindow().devicePixelRatioF(); }

    // What the inner area of a box shows, in the grab's device pixels: on a
    // screen of fractional scale Qt places a widget at the pixel its logical
    // place rounds to.
    QImage innerArea(game::ControlId id) {
        QWidget* inner = qobject_cast<PictureBox*>(driver.mainWindow().control(id))->innerArea();
        const QPointF origin = QPointF(inner->mapTo(&driver.mainWindow(), QPoint(0, 0))) * scale();
        return grab.copy(QRect(origin.toPoint(), (QSizeF(inner->size()) * scale()).toSize()));
    }

    // The picture resampled to this scale from the render with the most detail.
    QImage resampled(const std::string& picture, Qt::TransformationMode mode) {
        const QImage doubled = asset(picture + "@2x");
        return doubled.scaled((QSizeF(doubled.size()) * scale() / 2).toSize(),
                              Qt::IgnoreAspectRatio, mode);
    }

    WindowDriver driver;
    QImage grab = driver.mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
};

// How far, in the mean of the colour channels, the window's drawing may lie
// from the smooth resampling: less than any pixel-repeating one lies.
constexpr double Tolerance = 0.5;

TEST_F(OnAScaledScreen, DrawsEveryTileAsASmoothResamplingOfItsDoubleSizeRender) {
    for (int i = 0; i < game::TileCount; ++i) {
        EXPECT_LT(meanDifference(innerArea(game::tile(i)),
                                 resampled(TilePictures.at(i), Qt::SmoothTransformation)),
                  Tolerance)
            << TilePictures.at(i) << " at scale " << scale();
    }
}

// Repeating and dropping pixels must lie beyond the tolerance, or the test above
// could not tell the two apart.
TEST_F(OnAScaledScreen, WouldTellAPixelRepeatingResamplingFromTheSmoothOne) {
    for (const char* picture : TilePictures) {
        EXPECT_GT(meanDifference(resampled(picture, Qt::FastTransformation),
                                 resampled(picture, Qt::SmoothTransformation)),
                  Tolerance)
            << picture << " at scale " << scale();
    }
}

} // namespace
} // namespace window::testing
