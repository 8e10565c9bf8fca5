// The start-up benchmark's fair floor: the game's window of stock Qt widgets, written the obvious
// way.
//
// The same controls at the same places, the same fonts, colours, captions and
// embedded pictures, in the Fusion style; but no handlers, no accessibility and
// no sound. The fonts name the layout's face and its fallbacks, and the pictures
// are read by file name, as a program written without care for start-up does.
#include "game/layout.h"
#include "window/look/conversions.h"
#include "window/look/style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <map>

namespace {

constexpr double WindowFontPoints = 9;
constexpr int PictureBorder = 2;

QFont fontOf(const game::Font& font) {
    QFont qfont;
    qfont.setFamilies(window::fontFamilies());
    qfont.setPointSizeF(font.points > 0 ? font.points : WindowFontPoints);
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    return qfont;
}

void setColour(QWidget* widget, QPalette::ColorRole role, game::Colour colour) {
    if (colour == game::DefaultColour) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, window::toQColor(colour, {}));
    widget->setPalette(palette);
}

// A sunken frame filled with its colour, its picture at the top left.
QLabel* pictureBox(const game::ControlLayout& row, QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(PictureBorder);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, window::toQColor(row.back, palette.color(QPalette::Button)));
    box->setPalette(palette);
    if (!row.picture.empty()) {
        box->setPixmap(QPixmap(QStringLiteral(":/assets/") + window::toQString(row.picture) +
                               QStringLiteral(".png")));
    }
    return box;
}

QLabel* label(const game::ControlLayout& row, QWidget* parent) {
    auto* label = new QLabel(window::toQString(row.text), parent);
    label->setWordWrap(true);
    label->setAlignment((row.align == game::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setAutoFillBackground(true);
    setColour(label, QPalette::Window, row.back);
    setColour(label, QPalette::WindowText, row.fore);
    label->setFont(fontOf(row.font));
    label->lower();
    return label;
}

QLineEdit* textBox(const game::ControlLayout& row, QWidget* parent) {
    auto* edit = new QLineEdit(window::toQString(row.text), parent);
    edit->setAlignment(row.align == game::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft);
    edit->setFont(fontOf(row.font));
    return edit;
}

QPushButton* button(const game::ControlLayout& row, QWidget* parent) {
    auto* button = new QPushButton(window::toQString(row.text), parent);
    button->setFont(fontOf(row.font));
    setColour(button, QPalette::Button, row.back);
    return button;
}

} // namespace

int main(int argc, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    window::useWindowStyle();

    QWidget top;
    std::map<game::ControlId, QLabel*> boxes;
    for (const game::ControlLayout& row : game::layout()) {
        QWidget* parent = &top;
        QRect place = window::pixels(row.at);
        // An answer cell lies inside its board cell's frame.
        if (row.parent != game::TheWindow) {
            parent = boxes.at(row.parent);
            place.translate(PictureBorder, PictureBorder);
        }
        QWidget* widget = nullptr;
        switch (row.kind()) {
        case game::Kind::Window:
            top.setWindowTitle(window::toQString(row.text));
            top.setFont(fontOf(row.font));
            top.move(place.topLeft());
            top.resize(place.size());
            continue;
        case game::Kind::PictureBox:
            widget = boxes[row.id] = pictureBox(row, parent);
            break;
        case game::Kind::Label:
            widget = label(row, parent);
            break;
        case game::Kind::TextBox:
            widget = textBox(row, parent);
            break;
        case game::Kind::Button:
            widget = button(row, parent);
            break;
        case game::Kind::Timer:
            continue;
        }
        widget->setGeometry(place);
    }
    top.show();
    return QApplication::exec();
}
