// How colours look to eyes lacking one kind of cone, or all colour: simulated on colours and
// on images, and how far apart two images look.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <ostream>

namespace window::testing {

// Full loss of the red, green or blue cones, as Machado, Oliveira and Fernandes (2009)
// simulate it at severity 1; and sight of luminance alone.
enum class Vision : std::uint8_t { Protanopia, Deuteranopia, Tritanopia, Greyscale };

std::ostream& operator<<(std::ostream& out, Vision vision);

// A colour's red, green and blue, each 0 to 1: in linear light or sRGB-encoded, as said.
using Rgb = std::array<double, 3>;

// sRGB's transfer: the encoded value 0 to 1 of a linear one, and back.
double encodedFromLinear(double linear);
double linearFromEncoded(double encoded);

// The colour as the vision sees it, in linear light, each channel within 0 to 1. The
// simulations are linear maps of linear light, not of sRGB's encoded values.
Rgb simulate(const Rgb& colour, Vision vision);

// The image as the vision sees it: each pixel, read as sRGB, simulated and encoded again.
QImage simulate(const QImage& image, Vision vision);

// How far apart two images of one size look once a flat shift of either is set aside: each
// image less its own mean colour, the mean over the pixels of the root mean square of the
// channels' differences, in sRGB's encoded units (0 to 1). Two flat images are 0 apart
// whatever their colours; only what differs within the images counts.
double differenceBeyondAFlatShift(const QImage& a, const QImage& b);

} // namespace window::testing
