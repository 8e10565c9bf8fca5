// The tiles told apart without colour: the tile row as drawn, seen with red-, green- or
// blue-blind eyes and in greyscale, where every two tiles must still look clearly different.
#include "tests/support/window/colour_vision.h"
#include "tests/support/window/window_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace window::testing {
namespace {

using TileRow = std::array<QImage, game::TileCount>;

// What a tile's colour and picture fill: the inner area of each tile, as drawn.
TileRow grabTiles(WindowDriver& driver) {
    TileRow row;
    for (int i = 0; i < game::TileCount; ++i) {
        row.at(i) = driver.view().pictureBox(game::tile(i))->innerArea()->grab().toImage();
    }
    return row;
}

struct ClosestPair {
    double difference = 0;
    int first = -1;
    int second = -1;
};

// The two tiles that look the least apart to the vision, beyond a flat shift: a shift is what
// a colour changes over a whole tile, so what is left is what its picture adds.
ClosestPair closestPair(const TileRow& row, Vision vision) {
    TileRow seen;
    for (std::size_t i = 0; i < row.size(); ++i) {
        seen.at(i) = simulate(row.at(i), vision);
    }
    ClosestPair closest{.difference = 2};
    for (int i = 0; i < game::TileCount; ++i) {
        for (int j = i + 1; j < game::TileCount; ++j) {
            const double difference = differenceBeyondAFlatShift(seen.at(i), seen.at(j));
            if (difference < closest.difference) {
                closest = {difference, i, j};
            }
        }
    }
    return closest;
}

std::string describe(const ClosestPair& pair) {
    std::ostringstream out;
    out << "tiles " << pair.first << " and " << pair.second << " differ by " << pair.difference;
    return out.str();
}

// Two tiles this far apart on average over their whole area, some 19 of 255 levels at every
// pixel, are told apart at a glance; a picture redrawn, recoloured or dropped so that two
// tiles come closer leans on colour that these eyes lack.
constexpr double ClearlyApart = 0.075;

class TheTileRow : public ::testing::TestWithParam<Vision> {
protected:
    WindowDriver driver;
};

TEST_P(TheTileRow, ShowsEveryTwoTilesClearlyApart) {
    const ClosestPair closest = closestPair(grabTiles(driver), GetParam());
    EXPECT_GE(closest.difference, ClearlyApart) << describe(closest);
}

// Tiles that differ by colour alone: each in its layout colour, with no picture, as the
// window's operations empty a cell. The check must fail on them.
TEST_P(TheTileRow, WouldNotPassFlatColoursAlone) {
    for (int i = 0; i < game::TileCount; ++i) {
        driver.ui().setPicture(game::tile(i), driver.ui().picture(game::EmptyPicture));
    }
    const TileRow flat = grabTiles(driver);
    for (int i = 0; i < game::TileCount; ++i) {
        const QImage& tile = flat.at(i);
        ASSERT_EQ(tile.pixelColor(tile.rect().center()),
                  toQColor(game::layoutOf(game::tile(i)).back, {}))
            << "tile " << i << " shows its colour";
    }
    const ClosestPair closest = closestPair(flat, GetParam());
    EXPECT_LT(closest.difference, ClearlyApart) << describe(closest);
}

INSTANTIATE_TEST_SUITE_P(Visions, TheTileRow,
                         ::testing::Values(Vision::Protanopia, Vision::Deuteranopia,
                                           Vision::Tritanopia, Vision::Greyscale),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

} // namespace
} // namespace window::testing
