// Comparing screen images: has a window's area been painted over what lay beneath it?
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The pixels of one rectangle of a row-major image `imageWidth` pixels wide.
// Throws std::out_of_range when the rectangle does not lie inside the image.
std::vector<std::uint32_t> crop(std::span<const std::uint32_t> image, int imageWidth, Rect area);

// Rows of a width x height area, `stride` apart from the top, and the bottom row
// always: a sample of the whole area at a fraction of its pixels.
std::vector<Rect> sampleRows(int width, int height, int stride);

// The share (0 to 1) of pixels whose colour differs between two images of the
// same size. Only the low 24 bits count: X leaves the top byte of a 24-bit
// visual undefined. Throws std::invalid_argument when the sizes differ.
double changedShare(std::span<const std::uint32_t> before, std::span<const std::uint32_t> after);

} // namespace bench
