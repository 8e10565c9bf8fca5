// The embedded pictures' undecoded pixels: written and read back, damaged bytes refused, and
// the program's own pictures the same as the PNGs they are made from.
#include "window/picture_box.h"
#include "window/picture_pixels.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace window::testing {
namespace {

// A small picture with a different colour at every pixel, so that a row or a
// pixel out of place shows; with some transparency where asked.
QImage patterned(int width, int height, bool transparent) {
    // The transparent source is straight ARGB32, not premultiplied, so what is written has to be
    // converted on the way to the stored format.
    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The alpha wraps at 256: pixel (0, 0) is fully transparent, and (7, 0) gets 259 % 256
            // = 3.
            const int alpha = transparent ? (x * 37 + y * 11) % 256 : 255;
            // 23 and 41 are odd, so red alone tells the column and green alone the row for sides
            // up to 256.
            image.setPixelColor(x, y, QColor(x * 23 % 256, y * 41 % 256, (x + y) * 7 % 256, alpha));
        }
    }
    return image;
}

// The formats are compared before the conversion, which would hide a difference between them. Two
// null images count as the same, so callers check for null first.
bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// One picture to write and read back. The name becomes the end of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct RoundTrip {
    const char* name;
    int width;
    int height;
    bool transparent;
    // The format the picture is read back in, which for the transparent one is not the format it
    // was made in.
    QImage::Format stored;
};

class PicturePixels : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PicturePixels, ReadBackAsTheImageTheyWereMadeFrom) {
    const RoundTrip& c = GetParam();
    const QImage original = patterned(c.width, c.height, c.transparent);
    const QByteArray pixels = picturePixelsOf(original);
    const QImage read = pictureFromPixels(pixels);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.format(), c.stored);
    // The original is converted first because premultiplying rounds: at (7, 0) a red of 161 under
    // alpha 3 is stored as 2, which reads back as 170.
    EXPECT_TRUE(samePixels(read, original.convertToFormat(c.stored)));
}

INSTANTIATE_TEST_SUITE_P(
    OpaqueAndTransparent, PicturePixels,
    ::testing::Values(RoundTrip{"Opaque", 80, 80, false, QImage::Format_RGB32},
                      RoundTrip{"OddWidth", 135, 3, false, QImage::Format_RGB32},
                      RoundTrip{"OnePixel", 1, 1, false, QImage::Format_RGB32},
                      RoundTrip{"Transparent", 17, 9, true, QImage::Format_ARGB32_Premultiplied}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Equal addresses prove that the image uses the array's own memory, past a header of 16 bytes. The
// array must therefore outlive the image. constBits() is used because bits() could detach the
// image and give the address of a copy.
TEST(PicturePixelsInPlace, AreDrawnFromTheBytesGivenWithoutACopy) {
    const QByteArray pixels = picturePixelsOf(patterned(8, 4, false));
    const QImage read = pictureFromPixels(pixels);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(reinterpret_cast<const char*>(read.constBits()), pixels.constData() + 16);
}

TEST(PicturePixelsInPlace, AreCopiedOutWhenTheyDoNotStartOnAWord) {
    const QImage original = patterned(8, 4, false);
    const QByteArray pixels = picturePixelsOf(original);
    // One spare byte in front pushes the whole picture off its four-byte boundary; the view below
    // then leaves that byte out, so the content is still good.
    QByteArray shifted(pixels.size() + 1, '\0');
    std::memcpy(shifted.data() + 1, pixels.constData(), pixels.size());
    const QImage read = pictureFromPixels(QByteArrayView(shifted).sliced(1));
    ASSERT_FALSE(read.isNull());
    // Pixels of 32 bits are read as whole words, so the copy has to start at a multiple of four.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(read.constBits()) % 4, 0U);
    EXPECT_TRUE(samePixels(read, original));
}

// Damage done to the bytes of a good 4x3 picture: each must be refused, not read
// past the end or drawn as garbage.
struct Damage {
    const char* name;
    // Changes the bytes in place, and may change their number too.
    std::function<void(QByteArray&)> damage;
};

// Overwrites four bytes in the machine's own byte order. Nothing checks the range, so `at` + 4
// must not pass the end. memcpy lets `at` be any offset, aligned or not.
void putWord(QByteArray& bytes, int at, std::uint32_t word) {
    std::memcpy(bytes.data() + at, &word, sizeof word);
}

class DamagedPicturePixels : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPicturePixels, AreRefused) {
    QByteArray pixels = picturePixelsOf(patterned(4, 3, false));
    // The undamaged bytes must be accepted first; otherwise a reader that refused everything would
    // pass.
    ASSERT_FALSE(pictureFromPixels(pixels).isNull());
    GetParam().damage(pixels);
    EXPECT_TRUE(pictureFromPixels(pixels).isNull());
}

// The good picture takes 64 bytes: 16 of header and 12 pixels of four bytes. Cutting to 15 leaves
// the header one byte short, and a width of 5 would need 16 + 5 * 3 * 4 = 76 bytes. A byte too
// many is refused as well as one too few.
INSTANTIATE_TEST_SUITE_P(
    EachKind, DamagedPicturePixels,
    ::testing::Values(Damage{"Empty", [](QByteArray& b) { b.clear(); }},
                      Damage{"HeaderCutShort", [](QByteArray& b) { b.truncate(15); }},
                      Damage{"OtherMagic", [](QByteArray& b) { b[3] = '2'; }},
                      Damage{"LastPixelMissing", [](QByteArray& b) { b.chop(4); }},
                      Damage{"OneByteMissing", [](QByteArray& b) { b.chop(1); }},
                      Damage{"BytesLeftOver", [](QByteArray& b) { b.append('\0'); }},
                      Damage{"NoWidth", [](QByteArray& b) { putWord(b, 4, 0); }},
                      Damage{"WiderThanTheBytes", [](QByteArray& b) { putWord(b, 4, 5); }},
                      // Sides whose product wraps around in 32 bits to the real pixel count.
                      Damage{"SidesThatOverflow", [](QByteArray& b) { putWord(b, 4, 0x40000001); }},
                      Damage{"AFormatNotStored",
                             [](QByteArray& b) { putWord(b, 12, QImage::Format_Indexed8); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Every render the program embeds, against the PNG of assets/ it was made from.
class TheProgramsPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(TheProgramsPictures, AreThePngsTheyAreMadeFromPixelForPixel) {
    const QString name = QLatin1String(GetParam());
    const EmbeddedImage image(name);
    const QImage png = QImage(QStringLiteral(":/assets/") + name + QStringLiteral(".png"));
    const QImage doubled = QImage(QStringLiteral(":/assets/") + name + QStringLiteral("@2x.png"));
    // A PNG that is missing or cannot be read gives a null image, so this stops the test before
    // any comparison.
    ASSERT_FALSE(png.isNull());
    ASSERT_FALSE(doubled.isNull());
    EXPECT_TRUE(samePixels(image.renderFor(1), png.convertToFormat(QImage::Format_RGB32)));
    EXPECT_TRUE(samePixels(image.renderFor(2), doubled.convertToFormat(QImage::Format_RGB32)));
    // samePixels() looks at sizes in pixels and ignores the density, so the density needs its own
    // check.
    EXPECT_EQ(image.renderFor(2).devicePixelRatio(), 2);
}

TEST_P(TheProgramsPictures, AreStoredUncompressedAndDrawnFromWhereTheyLie) {
    const QString name = QLatin1String(GetParam());
    for (const QString& render : {name, name + QStringLiteral("@2x")}) {
        const QResource resource(QStringLiteral(":/assets/") + render + QStringLiteral(".pixels"));
        ASSERT_TRUE(resource.isValid()) << render.toStdString();
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression)
            << render.toStdString();
    }
    const QResource normal(QStringLiteral(":/assets/") + name + QStringLiteral(".pixels"));
    // The EmbeddedImage is gone at the end of this statement, so the pointer is only compared as
    // an address and never read through.
    const auto* bits = reinterpret_cast<const char*>(EmbeddedImage(name).renderFor(1).constBits());
    const auto* stored = reinterpret_cast<const char*>(normal.data());
    // The pixels must start inside the resource's own data and after its first byte, since the
    // header comes before them. A copy would lie elsewhere.
    EXPECT_TRUE(bits > stored && bits < stored + normal.size());
}

INSTANTIATE_TEST_SUITE_P(EachPicture, TheProgramsPictures,
                         ::testing::Values("bird-of-prey", "owl", "crested-kingfisher",
                                           "kingfisher", "decoration"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Test names may not hold a hyphen, so "bird-of-prey" becomes
                             // "birdofprey".
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace window::testing
