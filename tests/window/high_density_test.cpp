// The window on a screen of double density: everything twice the size, pictures sharp.
#include "tests/support/window/window_driver.h"
#include "window/widgets/picture_box.h"

#include <QImage>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

class OnADoubleDensityScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_DOUBLE_EQ(driver.mainWindow().devicePixelRatioF(), 2.0); }

    // A box's inner area in the grab's device pixels.
    QRect innerAreaInPixels(game::ControlId id) {
        QWidget* inner = qobject_cast<PictureBox*>(driver.mainWindow().control(id))->innerArea();
        const QRect logical{inner->mapTo(&driver.mainWindow(), QPoint(0, 0)), inner->size()};
        return {logical.topLeft() * 2, logical.size() * 2};
    }

    // How many pixels of a box's inner area differ from the picture drawn at its top-left.
    int pixelsDifferingFrom(game::ControlId id, const QImage& picture) {
        const QRect inner = innerAreaInPixels(id);
        int differing = 0;
        for (int y = 0; y < inner.height(); ++y) {
            for (int x = 0; x < inner.width(); ++x) {
                differing +=
                    grab.pixel(inner.left() + x, inner.top() + y) != picture.pixel(x, y) ? 1 : 0;
            }
        }
        return differing;
    }

    static QImage asset(const char* name) {
        return QImage(QStringLiteral(":/assets/%1").arg(QLatin1String(name)))
            .convertToFormat(QImage::Format_RGB32);
    }

    WindowDriver driver;
    QImage grab = driver.mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
};

TEST_F(OnADoubleDensityScreen, ScalesTheWholeWindow) {
    EXPECT_EQ(grab.size(), driver.mainWindow().size() * 2);
    EXPECT_EQ(driver.mainWindow().frameGeometry().size(), QSize(681, 669));
    EXPECT_EQ(driver.mainWindow().control(game::boardCell(15))->geometry(),
              QRect(280, 256, 81, 81));
}

TEST_F(OnADoubleDensityScreen, DrawsEachTileFromItsDoubleSizeRender) {
    const char* tiles[] = {"bird-of-prey", "owl", "crested-kingfisher", "kingfisher"};
    for (int i = 0; i < game::TileCount; ++i) {
        const QImage doubled = asset((std::string(tiles[i]) + "@2x.png").c_str());
        ASSERT_EQ(doubled.size(), QSize(160, 160));
        EXPECT_EQ(pixelsDifferingFrom(game::tile(i), doubled), 0) << tiles[i];
    }
}

TEST_F(OnADoubleDensityScreen, DoesNotShowThePixelDoubledSmallRender) {
    // The same comparison against the 80-pixel image blown up must fail, or the
    // test above could not tell the two apart.
    const QImage blownUp = asset("owl.png").scaled(160, 160);
    EXPECT_GT(pixelsDifferingFrom(game::tile(1), blownUp), 1000);
}

TEST_F(OnADoubleDensityScreen, DrawsThePlacedPieceSharpOnTheBoardToo) {
    driver.click(game::SetButton);
    driver.click(game::tile(0));
    const game::Colour tile0 = driver.ui().backColor(game::tile(0));
    int cell = 0;
    while (driver.ui().backColor(game::answerCell(cell)) != tile0 ||
           driver.ui().backColor(game::boardCell(cell)) != game::EmptyGrey) {
        ++cell;
    }
    driver.click(game::boardCell(cell));
    grab = driver.mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelsDifferingFrom(game::boardCell(cell), asset("bird-of-prey@2x.png")), 0);
}

} // namespace
} // namespace window::testing
