// Setting the application's window icon from the embedded PNG renders of the bird.
#include "window/platform/window_icon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace window {

void useWindowIcon() {
    // Read only where it will be shown: on Wayland the pictures would be decoded for nothing.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) {
        return;
    }
    // Qt gives the window manager each size the icon holds: the renders embedded, no more.
    QIcon icon;
    QDirIterator renders(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (renders.hasNext()) {
        icon.addFile(renders.next());
    }
    QApplication::setWindowIcon(icon);
}

} // namespace window
