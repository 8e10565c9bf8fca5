// What the player sees when the window first appears, read off a grab of the window.
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/widgets/picture_box.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace window::testing {
namespace {

using game::ControlId;

// Builds a new window for each test, renders it once into an image and checks that image against
// expected colours and pictures. The tests find a control's rectangle in window coordinates, then
// read the same pixels from the shared grab. As the grab is taken during construction, a test that
// changed the window would need another one to see the result.
class TheFirstPicture : public ::testing::Test {
protected:
    // The inner area of a picture box, in the grab's coordinates.
    QRect innerAreaOf(ControlId id) {
        auto* box = qobject_cast<PictureBox*>(driver.mainWindow().control(id));
        QWidget* inner = box->innerArea();
        return {inner->mapTo(&driver.mainWindow(), QPoint(0, 0)), inner->size()};
    }

    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // loops. Comparing the set with a single colour proves a uniform fill: one stray pixel adds an
    // element, and an empty area gives an empty set, which fails too.
    std::set<QRgb> coloursIn(const QRect& area) {
        std::set<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                colours.insert(grab.pixel(x, y));
            }
        }
        return colours;
    }

    QRgb buttonFace() { return driver.mainWindow().palette().color(QPalette::Button).rgb(); }

    WindowDriver driver;
    // Must stay declared after driver: members are initialised in declaration order, and this one
    // paints driver's window. RGB32 makes every pixel opaque, so it compares equal to a qRgb
    // value.
    QImage grab = driver.mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
};

TEST_F(TheFirstPicture, ShowsTheAnswerCellsOverTheBoardWithLightGreenDiagonalsAndNoPhotograph) {
    for (int i = 0; i < game::CellCount; ++i) {
        // With four cells to a row, one diagonal is 0, 5, 10, 15 and the other 3, 6, 9, 12. The
        // bounds on the second test leave out 0 and 15, multiples of 3 that lie on the first
        // diagonal.
        const bool diagonal = i % 5 == 0 || (i % 3 == 0 && i > 0 && i < 15);
        // The answer cell sits at the cell's inner top-left corner and reaches past
        // its inner area, so all of that area but the answer cell's own top and
        // left border shows the answer cell's colour.
        const QRect boardInner = innerAreaOf(game::boardCell(i));
        const QRect shown = innerAreaOf(game::answerCell(i)) & boardInner;
        ASSERT_EQ(shown,
                  boardInner.adjusted(PictureBox::BorderWidth, PictureBox::BorderWidth, 0, 0))
            << i;
        const std::set<QRgb> expected{diagonal ? qRgb(192, 255, 192) : buttonFace()};
        EXPECT_EQ(coloursIn(shown), expected) << "board cell " << i;
    }
}

TEST_F(TheFirstPicture, ShowsTheEmptySelectionBoxInLightBlue) {
    EXPECT_EQ(coloursIn(innerAreaOf(game::SelectionBox)), std::set<QRgb>{qRgb(192, 192, 255)});
}

TEST_F(TheFirstPicture, ShowsEachTilesPhotographOverItsWholeInnerAreaWithNoTileColourAround) {
    const char* assets[] = {"bird-of-prey", "owl", "crested-kingfisher", "kingfisher"};
    const QRgb tileColours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 0),
                                qRgb(0, 128, 0)};
    for (int i = 0; i < game::TileCount; ++i) {
        const QImage photo = QImage(QStringLiteral(":/assets/%1.png").arg(QLatin1String(assets[i])))
                                 .convertToFormat(QImage::Format_RGB32);
        // An image that fails to load has size 0 by 0, so a missing resource stops the test here,
        // before its pixels are read.
        ASSERT_EQ(photo.size(), QSize(80, 80)) << assets[i];
        const QRect inner = innerAreaOf(game::tile(i));
        ASSERT_LE(inner.width(), photo.width());
        // Counted so that a misplaced photograph gives one failure, not one for each pixel.
        int differing = 0;
        for (int y = 0; y < inner.height(); ++y) {
            for (int x = 0; x < inner.width(); ++x) {
                differing +=
                    grab.pixel(inner.left() + x, inner.top() + y) != photo.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << assets[i];
        EXPECT_EQ(coloursIn(inner).count(tileColours[i]), 0U) << assets[i];
    }
}

TEST_F(TheFirstPicture, DrawsTheDecorationPictureFromTheTopLeftOfItsBox) {
    const QImage decoration =
        QImage(QStringLiteral(":/assets/decoration.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoration.size(), QSize(135, 192));
    EXPECT_FALSE(decoration.hasAlphaChannel());
    const QRect inner = innerAreaOf(game::Decoration);
    // The first corner, a point inside and the last visible pixel together show up a shifted or
    // scaled picture.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(60, 90), QPoint(inner.width() - 1, inner.height() - 1)}) {
        EXPECT_EQ(grab.pixel(inner.topLeft() + p), decoration.pixel(p));
    }
}

TEST_F(TheFirstPicture, ShowsTheMessageLineAsAnEmptyLightBlueBlock) {
    QWidget* label3 = driver.mainWindow().control(game::MessageLine);
    // The whole widget is read, border included, so a caption or frame in another colour would add
    // to the set.
    const QRect area{label3->mapTo(&driver.mainWindow(), QPoint(0, 0)), label3->size()};
    EXPECT_EQ(coloursIn(area), std::set<QRgb>{qRgb(192, 192, 255)});
}

} // namespace
} // namespace window::testing
