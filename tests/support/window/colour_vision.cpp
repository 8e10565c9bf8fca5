// Simulated colour vision: Machado, Oliveira and Fernandes's matrices and luminance, in linear
// light, and the difference of two images beyond a flat shift.
#include "tests/support/window/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace window::testing {

namespace {

using Matrix = std::array<Rgb, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency" (2009), severity 1.0.
constexpr Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
// Each row gives one output channel, red, green, then blue, from the three input channels. The
// rows of the three cone matrices sum to 1 within rounding, so greys keep their value.
constexpr Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};
// The luminance of ITU-R BT.709, whose primaries sRGB shares, in every channel.
constexpr Rgb Luminance{0.2126, 0.7152, 0.0722};
// Three equal rows give three equal channels: pure green (0, 1, 0) becomes 0.7152 in each.
constexpr Matrix Greyscale{{Luminance, Luminance, Luminance}};

const Matrix& matrixOf(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return Protanopia;
    case Vision::Deuteranopia:
        return Deuteranopia;
    case Vision::Tritanopia:
        return Tritanopia;
    case Vision::Greyscale:
        return Greyscale;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    throw std::invalid_argument("no such vision");
}

// The alpha of the pixel is ignored; bytes 0 and 255 become exactly 0 and 1.
Rgb linearOf(QRgb pixel) {
    return {linearFromEncoded(qRed(pixel) / 255.0), linearFromEncoded(qGreen(pixel) / 255.0),
            linearFromEncoded(qBlue(pixel) / 255.0)};
}

// Expects 0 to 1, which gives a byte of 0 to 255. Linear 0.5 encodes to about 0.7354, times 255 is
// 187.5, rounded to 188.
int encodedByte(double linear) {
    return static_cast<int>(std::lround(encodedFromLinear(linear) * 255));
}

// The image's encoded channels, 0 to 1, pixel by pixel.
std::vector<Rgb> encodedChannels(const QImage& image) {
    // One common format makes images of different depths comparable.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<Rgb> channels;
    channels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            channels.push_back({qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0});
        }
    }
    return channels;
}

// The list must not be empty, since the sum is divided by its size; differenceBeyondAFlatShift
// rejects null images before it calls this.
Rgb meanOf(const std::vector<Rgb>& pixels) {
    Rgb sum{};
    for (const Rgb& pixel : pixels) {
        for (std::size_t c = 0; c < 3; ++c) {
            sum.at(c) += pixel.at(c);
        }
    }
    for (double& channel : sum) {
        channel /= static_cast<double>(pixels.size());
    }
    return sum;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return out << "protanopia";
    case Vision::Deuteranopia:
        return out << "deuteranopia";
    case Vision::Tritanopia:
        return out << "tritanopia";
    case Vision::Greyscale:
        return out << "greyscale";
    }
    // Unlike matrixOf, printing does not throw on an unknown value. The cast matters because
    // Vision is stored in a byte, which a stream would print as a character.
    return out << "vision " << static_cast<int>(vision);
}

// A straight line near black, a power curve above it. The pieces meet at about 0.04045, the
// threshold at which linearFromEncoded switches, so the two functions undo each other up to
// rounding.
double encodedFromLinear(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

double linearFromEncoded(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Rgb simulate(const Rgb& colour, Vision vision) {
    const Matrix& matrix = matrixOf(vision);
    Rgb seen{};
    for (std::size_t row = 0; row < 3; ++row) {
        double sum = 0;
        for (std::size_t column = 0; column < 3; ++column) {
            sum += matrix.at(row).at(column) * colour.at(column);
        }
        // The matrices can leave the range: pure red under tritanopia sums to 1.255528 in red and
        // -0.078411 in green, which become 1 and 0.
        seen.at(row) = std::clamp(sum, 0.0, 1.0);
    }
    return seen;
}

QImage simulate(const QImage& image, Vision vision) {
    // Writing to `seen` leaves `image` untouched even when no conversion was needed, because
    // QImage copies shared pixels on the first write. Each result depends on its own pixel alone,
    // so working in place is enough.
    QImage seen = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const Rgb colour = simulate(linearOf(seen.pixel(x, y)), vision);
            seen.setPixel(
                x, y, qRgb(encodedByte(colour[0]), encodedByte(colour[1]), encodedByte(colour[2])));
        }
    }
    return seen;
}

double differenceBeyondAFlatShift(const QImage& a, const QImage& b) {
    // Testing `a` for null is enough, as `b` has the same size by then.
    if (a.size() != b.size() || a.isNull()) {
        throw std::invalid_argument("the images to compare differ in size or are empty");
    }
    const std::vector<Rgb> first = encodedChannels(a);
    const std::vector<Rgb> second = encodedChannels(b);
    const Rgb firstMean = meanOf(first);
    const Rgb secondMean = meanOf(second);
    double total = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        double squares = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            // Taking each image's mean off first cancels a constant added to a whole channel, as
            // long as no value was clipped.
            const double difference =
                (first[i].at(c) - firstMean.at(c)) - (second[i].at(c) - secondMean.at(c));
            squares += difference * difference;
        }
        // Dividing by the three channels keeps the result in the units of one channel. For an
        // image half black and half white against a flat one, each channel differs by 0.5, so each
        // pixel adds 0.5 and the mean is 0.5.
        total += std::sqrt(squares / 3);
    }
    return total / static_cast<double>(first.size());
}

} // namespace window::testing
