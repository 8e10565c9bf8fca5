// The start-up benchmark's bare window, for context: as many plain child widgets as controls.
#include "game/layout.h"
#include "window/look/conversions.h"
#include "window/look/style.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    window::useWindowStyle();

    const auto& layout = game::layout();
    QWidget top;
    top.setWindowTitle(QStringLiteral("ヨルベナ"));
    top.setGeometry(window::pixels(game::layoutOf(game::TheWindow).at));
    // The same count and places as the game's controls; plain widgets draw
    // nothing, so what the game spends beyond this is its own drawing and setup.
    for (const game::ControlLayout& row : layout) {
        if (row.kind() != game::Kind::Window && row.kind() != game::Kind::Timer) {
            auto* child = new QWidget(&top);
            child->setGeometry(window::pixels(row.at));
        }
    }
    auto* label = new QLabel(QStringLiteral("使用するペーパークラフトの写真"), &top);
    label->setFont(window::layoutFont({.points = 11.25}));
    label->setGeometry(window::pixels(game::layoutOf(game::TileRowCaption).at));
    top.show();
    return QApplication::exec();
}
