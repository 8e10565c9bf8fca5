// Build tool: turns a PNG of assets/ into the undecoded pixels the program embeds.
#include "window/picture_pixels.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

// Decodes the PNG, repacks it through picturePixelsOf and writes the result, exiting with 2 for a
// wrong argument count and 1 for a failed read or write.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: pixels_from_png IN.png OUT.pixels\n", stderr);
        return 2;
    }
    QImageReader reader(QFile::decodeName(argv[1]), "png");
    // Data in another image format fails here, even under a .png name.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "pixels_from_png: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QFile::decodeName(argv[2]));
    const QByteArray pixels = window::picturePixelsOf(image);
    // QFile buffers writes, so only the flush shows a full disk while it can still change the exit
    // code.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(pixels) != pixels.size() || !out.flush()) {
        std::fprintf(stderr, "pixels_from_png: cannot write %s: %s\n", argv[2],
                     qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
