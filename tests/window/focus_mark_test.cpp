// The focus mark, read off grabs of the window: it shows for keyboard users only.
#include "game/layout.h"
#include "tests/support/window/window_driver.h"
#include "window/widgets/focus_mark.h"
#include "window/widgets/picture_box.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window::testing {
namespace {

using game::ControlId;

// One pixel format makes whole grabs comparable with ==, and RGB32 pixels read as opaque, which is
// how qRgb builds the colours they are compared with.
QImage grabOf(WindowDriver& driver) {
    return driver.mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the inner area of a box shows the outline: black in its two outermost
// rings of pixels and white in the third, all the way round.
bool outlined(WindowDriver& driver, const QImage& image, ControlId id) {
    // The area is in the window's logical coordinates and is used directly as pixel positions in
    // the grab, which fits a device pixel ratio of 1.
    const QWidget* inner = driver.view().pictureBox(game::PictureBoxId{id})->innerArea();
    const QRect area{inner->mapTo(&driver.mainWindow(), QPoint(0, 0)), inner->size()};
    const auto ringIs = [&](int inset, QRgb colour) {
        // QRect's right and bottom are the last pixels inside, hence the <= in the loops. For an
        // area 50 wide starting at x = 10, inset 2 gives a ring from x = 12 to x = 57.
        const QRect ring = area.adjusted(inset, inset, -inset, -inset);
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (image.pixel(x, ring.top()) != colour || image.pixel(x, ring.bottom()) != colour) {
                return false;
            }
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            if (image.pixel(ring.left(), y) != colour || image.pixel(ring.right(), y) != colour) {
                return false;
            }
        }
        return true;
    };
    const QRgb black = qRgb(0, 0, 0);
    // The white ring is needed as well as the black ones, or a box that is simply black at its
    // edge would count as outlined.
    return ringIs(0, black) && ringIs(FocusMark::BlackWidth - 1, black) &&
           ringIs(FocusMark::BlackWidth, qRgb(255, 255, 255));
}

// The picture boxes that show the outline.
std::vector<std::string> outlinedBoxes(WindowDriver& driver) {
    // One grab serves all the boxes, so the names, in layout order, describe a single moment.
    const QImage image = grabOf(driver);
    std::vector<std::string> boxes;
    for (const game::ControlLayout& row : game::layout()) {
        if (row.kind() == game::Kind::PictureBox && outlined(driver, image, row.id)) {
            boxes.push_back(game::controlName(row.id));
        }
    }
    return boxes;
}

using Names = std::vector<std::string>;

TEST(TheFocusMark, LeavesTheWindowAsItLooksAtStartUpAndAfterAClick) {
    WindowDriver driver;
    // Taken before the window is activated, as the picture both later grabs must equal pixel for
    // pixel.
    const QImage shown = grabOf(driver);
    driver.activate();
    ASSERT_EQ(driver.focusedControl(), ControlId(game::boardCell(0)));
    EXPECT_EQ(grabOf(driver), shown) << "the first board cell has the focus, unmarked";
    EXPECT_EQ(outlinedBoxes(driver), Names{});

    driver.click(game::boardCell(6)); // lands on the answer cell, which takes the focus
    // Makes sure that the focus did move, since an unchanged grab would otherwise prove nothing
    // about the newly focused box.
    ASSERT_EQ(driver.focusedControl(), ControlId(game::answerCell(6)));
    EXPECT_EQ(grabOf(driver), shown);
}

TEST(TheFocusMark, GoesAwayWhenTheMouseClicksAndComesBackWithTheKeys) {
    WindowDriver driver;
    driver.activate();
    driver.pressKey(Qt::Key_Tab);
    // The first board cell has the focus at the start, and the second Tab lands on tile 0.
    driver.pressKey(Qt::Key_Tab);
    ASSERT_EQ(outlinedBoxes(driver), Names{"tile 0"});

    // This click moves no focus, so the mark has to go because of the click itself and not through
    // a change of focus.
    driver.click(game::tile(0)); // the box that has the focus already
    EXPECT_EQ(outlinedBoxes(driver), Names{});
    driver.pressKey(Qt::Key_Right);
    EXPECT_EQ(outlinedBoxes(driver), Names{"tile 1"});
    driver.click(game::tile(3)); // another box
    EXPECT_EQ(outlinedBoxes(driver), Names{});
    // Space leaves the focus on tile 3, so the mark returns without any move.
    driver.pressKey(Qt::Key_Space); // a key on it marks it again
    EXPECT_EQ(outlinedBoxes(driver), Names{"tile 3"});
}

// One background the outline must stand out on, with the keys that lead there. They count from the
// first board cell, or from the set button where setPuzzleFirst is true.
struct Marked {
    const char* ground;
    bool setPuzzleFirst;
    std::vector<Qt::Key> keys;
    ControlId focused;
    friend std::ostream& operator<<(std::ostream& out, const Marked& m) { return out << m.ground; }
};

TEST(TheFocusMark, OutlinesTheOneBoxTheKeysGaveTheFocusOnEveryGround) {
    // The board is four cells wide, so Right and Down go 0, 1, 5. After a puzzle is set, Tab and
    // Up reach cell 12, and two more Up and three Right go 8, 4, 5, 6, 7. Four Down from cell 0
    // pass 4, 8 and 12 to tile 0, and four Right then pass the other tiles to the selection box.
    const Marked cases[] = {
        {"a light-green answer cell over its board cell",
         false,
         {Qt::Key_Right, Qt::Key_Down},
         game::boardCell(5)},
        {"an answer cell of the default colour", false, {Qt::Key_Right}, game::boardCell(1)},
        {"a grey empty cell", true, {Qt::Key_Tab, Qt::Key_Up}, game::boardCell(12)},
        {"a placed piece's photograph",
         true,
         {Qt::Key_Tab, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right,
          Qt::Key_Right},
         game::boardCell(7)},
        {"a tile's photograph, by Tab", false, {Qt::Key_Tab, Qt::Key_Tab}, game::tile(0)},
        {"the light-blue selection box",
         false,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
          Qt::Key_Right, Qt::Key_Right},
         game::SelectionBox},
    };
    for (const Marked& c : cases) {
        // A new window for each case, so that no focus, mark or puzzle carries over.
        WindowDriver driver;
        driver.activate();
        if (c.setPuzzleFirst) {
            driver.click(game::SetButton); // puzzle 1; the focus is on the button
        }
        for (const Qt::Key key : c.keys) {
            driver.pressKey(key);
        }
        // Checked before the outline, so that a wrong key path is not mistaken for a missing mark.
        ASSERT_EQ(driver.focusedControl(), c.focused) << c;
        // The whole list is compared, so an outline left on a second box fails too.
        EXPECT_EQ(outlinedBoxes(driver), Names{game::controlName(c.focused)}) << c;
    }
}

} // namespace
} // namespace window::testing
