// The simulated colour vision the tile tests see by: sRGB's transfer, the simulations of known
// colours, whole images, and the difference of two images beyond a flat shift.
#include "tests/support/window/colour_vision.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace window::testing {
namespace {

constexpr Rgb White{1, 1, 1};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{1, 0, 0};
constexpr Rgb Green{0, 1, 0};
constexpr Rgb Blue{0, 0, 1};
constexpr Rgb MidGrey{0.5, 0.5, 0.5};

TEST(SrgbTransfer, MapsTheEndsToThemselvesAndMidGreyToItsLinearLight) {
    EXPECT_DOUBLE_EQ(linearFromEncoded(0), 0);
    EXPECT_NEAR(linearFromEncoded(1), 1, 1e-12);
    EXPECT_NEAR(linearFromEncoded(0.5), 0.214041, 1e-6);
    // The straight part near black.
    EXPECT_NEAR(linearFromEncoded(0.04), 0.04 / 12.92, 1e-12);
    for (int level = 0; level <= 255; ++level) {
        EXPECT_NEAR(encodedFromLinear(linearFromEncoded(level / 255.0)), level / 255.0, 1e-9)
            << "level " << level;
    }
}

struct Seen {
    Vision vision;
    Rgb colour;
    Rgb expected;
    const char* what;
    friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
        return out << s.what << " to " << s.vision;
    }
};

class ASimulatedVision : public ::testing::TestWithParam<Seen> {};

TEST_P(ASimulatedVision, SeesAKnownColourAsTheModelSays) {
    const Seen& c = GetParam();
    const Rgb seen = simulate(c.colour, c.vision);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(seen.at(channel), c.expected.at(channel), 1e-5) << "channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(
    KnownColours, ASimulatedVision,
    ::testing::Values(
        // Each model keeps the neutral colours: its rows sum to one.
        Seen{Vision::Protanopia, White, White, "white"},
        Seen{Vision::Deuteranopia, White, White, "white"},
        Seen{Vision::Tritanopia, White, White, "white"},
        Seen{Vision::Greyscale, White, White, "white"},
        Seen{Vision::Protanopia, MidGrey, MidGrey, "mid grey"},
        Seen{Vision::Tritanopia, MidGrey, MidGrey, "mid grey"},
        Seen{Vision::Deuteranopia, Black, Black, "black"},
        // Luminance: the primaries' shares of it.
        Seen{Vision::Greyscale, Red, {0.2126, 0.2126, 0.2126}, "red"},
        Seen{Vision::Greyscale, Green, {0.7152, 0.7152, 0.7152}, "green"},
        Seen{Vision::Greyscale, Blue, {0.0722, 0.0722, 0.0722}, "blue"},
        // A matrix's column is what it makes of its primary; below zero is no light.
        Seen{Vision::Protanopia, Red, {0.152286, 0.114503, 0}, "red"},
        Seen{Vision::Deuteranopia, Green, {0.860646, 0.672501, 0.042940}, "green"},
        Seen{Vision::Tritanopia, Blue, {0, 0.147602, 0.303900}, "blue"},
        // Beyond one is as bright as a screen goes.
        Seen{Vision::Protanopia, Green, {1, 0.786281, 0}, "green"}));

TEST(ASimulatedImage, IsEachPixelSimulatedInLinearLightAndEncodedAgain) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    const QImage grey = simulate(image, Vision::Greyscale);
    EXPECT_EQ(grey.pixel(0, 0), qRgb(255, 255, 255));
    // Red's luminance, 0.2126 of white's light, is encoded as 127: not 0.2126 of 255, as a
    // simulation of the encoded values would make it.
    EXPECT_EQ(grey.pixel(1, 0), qRgb(127, 127, 127));
}

QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Left half one colour, right half the other.
QImage halves(QRgb left, QRgb right) {
    QImage image = filled({4, 2}, left);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            image.setPixel(x, y, right);
        }
    }
    return image;
}

TEST(TheDifferenceBeyondAFlatShift, SetsFlatColoursAsideAndCountsWhatDiffersWithin) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_NEAR(differenceBeyondAFlatShift(filled({4, 2}, qRgb(255, 0, 0)),
                                           filled({4, 2}, qRgb(0, 0, 255))),
                0, 1e-12);
    EXPECT_NEAR(differenceBeyondAFlatShift(halves(black, white), halves(black, white)), 0, 1e-12);
    // The same pattern over another ground.
    EXPECT_NEAR(differenceBeyondAFlatShift(halves(qRgb(10, 20, 30), qRgb(110, 120, 130)),
                                           halves(qRgb(60, 70, 80), qRgb(160, 170, 180))),
                0, 1e-12);
    // The pattern reversed: each pixel half the scale off its mean the other way.
    EXPECT_NEAR(differenceBeyondAFlatShift(halves(black, white), halves(white, black)), 1, 1e-12);
    // A pattern against none.
    EXPECT_NEAR(differenceBeyondAFlatShift(halves(black, white), filled({4, 2}, white)), 0.5,
                1e-12);
    EXPECT_THROW((void)differenceBeyondAFlatShift(filled({4, 2}, black), filled({2, 4}, black)),
                 std::invalid_argument);
}

} // namespace
} // namespace window::testing
