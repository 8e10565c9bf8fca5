// A picture box's border against Qt's own sunken panel, at every size and screen density.
#include "window/widgets/picture_box.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <string>

namespace window::testing {
namespace {

// The background the border is drawn over: no colour of either palette.
constexpr QRgb Beneath = qRgb(12, 200, 77);

QImage blankImage(QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Beneath);
    return image;
}

// What the box itself paints, without its inner area over it.
QImage borderOf(PictureBox& box, qreal devicePixelRatio) {
    QImage image = blankImage(box.size(), devicePixelRatio);
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage qtsSunkenPanel(QSize size, const QPalette& palette, qreal devicePixelRatio) {
    QImage image = blankImage(size, devicePixelRatio);
    QPainter painter(&image);
    qDrawWinPanel(&painter, QRect(QPoint(), size), palette, true);
    return image;
}

// Four roles of four colours, so that a line in the wrong one shows.
QPalette distinctPalette() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Dark, qRgb(200, 0, 0));
    palette.setColor(QPalette::Light, qRgb(0, 200, 0));
    palette.setColor(QPalette::Shadow, qRgb(0, 0, 200));
    palette.setColor(QPalette::Midlight, qRgb(200, 200, 0));
    return palette;
}

class ABoxBorder : public ::testing::TestWithParam<QSize> {};

// A board cell, a tile, the decoration and the smallest sizes, where each
// line's ends meet the next; at the density of the test's screen, which the
// border is drawn for (the high-density tests run this file too).
TEST_P(ABoxBorder, IsQtsSunkenPanelPixelForPixel) {
    const QSize size = GetParam();
    for (const QPalette& palette : {QApplication::palette(), distinctPalette()}) {
        PictureBox box(nullptr);
        box.setPalette(palette);
        box.resize(size);
        const qreal ratio = box.devicePixelRatioF();
        EXPECT_EQ(borderOf(box, ratio), qtsSunkenPanel(size, palette, ratio))
            << size.width() << "x" << size.height() << " at ratio " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ABoxBorder,
                         ::testing::Values(QSize(81, 81), QSize(80, 80), QSize(135, 192),
                                           QSize(5, 5), QSize(6, 5), QSize(4, 9), QSize(3, 3),
                                           QSize(2, 2)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace
} // namespace window::testing
