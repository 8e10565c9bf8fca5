// The embedded pictures' own format: a picture's pixels as the window draws them, stored undecoded.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace window {

// A PNG costs its decoding at the first paint, while the window waits to
// appear; these pixels are drawn straight from the program's embedded data.
// The build makes them from the PNGs in assets/ (pixels_from_png). A header of
// four 32-bit words, in the machine's byte order as the pixels are: the
// magic "YPX1", the width, the height and the QImage format (RGB32 for an
// opaque picture, ARGB32_Premultiplied for one with transparency); then the
// rows, four bytes a pixel, no padding.
QByteArray picturePixelsOf(const QImage& image);

// The picture those bytes hold, sharing them where it can: the bytes must
// then outlive the image, as the program's embedded data does. A null image
// where the bytes are not pixels of this format, or not all of them.
QImage pictureFromPixels(QByteArrayView pixels);

} // namespace window
