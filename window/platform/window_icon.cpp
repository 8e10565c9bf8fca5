// Setting the application's window icon from the embedded PNG renders of the bird.
#include "window/platform/window_icon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace window {

void useWindowIcon() {
    // Read only where it will be shown: on Wayland the pictures would be decoded for nothing.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) {
        return;
    }
    // Qt gives the window manager each size the icon holds: the renders embedded, no more.
    // They are PNGs, read as such, as the pictures are: guessing the format would open
    // every image-format plugin installed.
    QIcon icon;
    QDirIterator renders(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (renders.hasNext()) {
        QImageReader reader(renders.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    QApplication::setWindowIcon(icon);
}

} // namespace window
