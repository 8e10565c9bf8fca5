// Cropping screen images and counting the pixels a window has changed.
#include "pixels.h"

#include <stdexcept>

namespace bench {

// Copies pixel rectangles, picks sample rows and measures how far two pixel runs differ. The
// start-up probe crops the sampled rows from an earlier screen image and grabs the same rows from
// the window in the same order, so that an index means the same spot in both runs changedShare
// compares.
std::vector<std::uint32_t> crop(std::span<const std::uint32_t> image, int imageWidth, Rect area) {
    // The width is tested first, so the remainder never divides by zero.
    if (imageWidth <= 0 || image.size() % static_cast<std::size_t>(imageWidth) != 0) {
        throw std::out_of_range("the image is not a whole number of rows");
    }
    const auto imageHeight = static_cast<int>(image.size() / static_cast<std::size_t>(imageWidth));
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 ||
        area.x + area.width > imageWidth || area.y + area.height > imageHeight) {
        throw std::out_of_range("the rectangle reaches outside the image");
    }
    std::vector<std::uint32_t> result;
    result.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    for (int row = area.y; row < area.y + area.height; ++row) {
        // Row 2 at x 3 of an image 10 wide starts at 2 * 10 + 3 = 23.
        const auto start = image.begin() + static_cast<std::ptrdiff_t>(row) * imageWidth + area.x;
        result.insert(result.end(), start, start + area.width);
    }
    return result;
}

std::vector<Rect> sampleRows(int width, int height, int stride) {
    if (stride < 1) {
        throw std::invalid_argument("the stride is at least one row");
    }
    std::vector<Rect> rows;
    for (int y = 0; y < height; y += stride) {
        rows.push_back({0, y, width, 1});
    }
    // Height 40 with stride 16 gives rows 0, 16, 32 and then 39; height 33 already ends on 32, so
    // nothing is doubled. Testing the height first keeps back() off an empty vector.
    if (height > 0 && rows.back().y != height - 1) {
        rows.push_back({0, height - 1, width, 1});
    }
    return rows;
}

double changedShare(std::span<const std::uint32_t> before, std::span<const std::uint32_t> after) {
    if (before.size() != after.size()) {
        throw std::invalid_argument("the two images differ in size");
    }
    // Without this, two empty images would give 0 / 0, which is NaN.
    if (before.empty()) {
        return 0;
    }
    constexpr std::uint32_t ColourBits = 0x00FFFFFFU;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (((before[i] ^ after[i]) & ColourBits) != 0) {
            ++changed;
        }
    }
    return static_cast<double>(changed) / static_cast<double>(before.size());
}

} // namespace bench
