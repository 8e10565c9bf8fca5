// Saves a picture of the X screen, or of one rectangle of it, for the README's screenshot.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <cstdio>

// grab-screen OUT.png [DELAY_MS [X Y W H]]
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 && args.size() != 3 && args.size() != 7) {
        std::fputs("usage: grab-screen OUT.png [DELAY_MS [X Y W H]]\n", stderr);
        return 2;
    }
    const int delay = args.size() > 2 ? args.at(2).toInt() : 0;
    QTimer::singleShot(delay, [&args] {
        QScreen* screen = QGuiApplication::primaryScreen();
        QPixmap shot = args.size() == 7
                           ? screen->grabWindow(0, args.at(3).toInt(), args.at(4).toInt(),
                                                args.at(5).toInt(), args.at(6).toInt())
                           : screen->grabWindow(0);
        QCoreApplication::exit(shot.save(args.at(1)) ? 0 : 1);
    });
    return QGuiApplication::exec();
}
