// Writing and reading the embedded pictures' undecoded pixels.
#include "window/picture_pixels.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace window {

namespace {

constexpr std::array<char, 4> Magic{'Y', 'P', 'X', '1'};

struct Header {
    std::array<char, 4> magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
};
static_assert(sizeof(Header) == 16);

constexpr qsizetype BytesPerPixel = 4;
// No side longer than this: the pictures are a few hundred pixels, and the size
// check below must not overflow.
constexpr std::uint32_t LongestSide = 1U << 14;

bool isStoredFormat(std::uint32_t format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray picturePixelsOf(const QImage& image) {
    const QImage stored = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const Header header{Magic, static_cast<std::uint32_t>(stored.width()),
                        static_cast<std::uint32_t>(stored.height()),
                        static_cast<std::uint32_t>(stored.format())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype rowBytes = stored.width() * BytesPerPixel;
    for (int y = 0; y < stored.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(stored.constScanLine(y)), rowBytes);
    }
    return bytes;
}

QImage pictureFromPixels(QByteArrayView pixels) {
    Header header{};
    if (pixels.size() < qsizetype(sizeof header)) {
        return {};
    }
    std::memcpy(&header, pixels.data(), sizeof header);
    if (header.magic != Magic || !isStoredFormat(header.format) || header.width == 0 ||
        header.height == 0 || header.width > LongestSide || header.height > LongestSide) {
        return {};
    }
    const qsizetype rowBytes = qsizetype(header.width) * BytesPerPixel;
    if (pixels.size() != qsizetype(sizeof header) + rowBytes * header.height) {
        return {};
    }
    const auto* rows = reinterpret_cast<const uchar*>(pixels.data()) + sizeof header;
    const auto format = static_cast<QImage::Format>(header.format);
    QImage shared(rows, int(header.width), int(header.height), rowBytes, format);
    // QImage reads its pixels as 32-bit words: bytes that do not start on a word
    // are copied out.
    if (reinterpret_cast<std::uintptr_t>(rows) % alignof(std::uint32_t) != 0) {
        return shared.copy();
    }
    return shared;
}

} // namespace window
