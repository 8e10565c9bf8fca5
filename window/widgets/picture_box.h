// A picture box: a sunken frame around an inner area filled with a colour and showing a picture
// unscaled.
#pragma once

#include "game/colour.h"
#include "game/picture.h"
#include "window/widgets/focus_mark.h"

#include <QPixmap>
#include <QWidget>

namespace window {

// An image of the window's own, from the embedded assets: rendered at its own
// pixel size, and at twice that for screens of double density, so that it is
// sharp there instead of pixel-doubled. Each render is decoded only when a
// paint first needs it: the double-size one only on such a screen.
class EmbeddedImage final : public game::Image {
public:
    explicit EmbeddedImage(const QString& assetName);
    [[nodiscard]] std::string_view assetName() const override { return name_; }
    // The render that suits a device of this pixel ratio, drawn at the same
    // logical size whatever the ratio: the picture's own pixels at 1, its
    // double-size render at 2, and at any other ratio the double-size render
    // resampled smoothly to the device's pixels.
    [[nodiscard]] const QPixmap& renderFor(qreal devicePixelRatio) const;

private:
    std::string name_;
    mutable QPixmap normal_;
    mutable QPixmap doubled_;
    mutable QPixmap resampled_; // for the last other ratio painted at
};

// The box itself draws only its border. Its inner area is a child widget of its
// own, so that a box placed inside another (an answer cell in its board cell) is
// clipped to the inner area and never covers the border. The inner area draws
// the colour and the picture, at the picture's own pixel size from its top-left
// corner, and takes the mouse: a press of any button is a mouseDown, and a left
// press released inside is a click, unless a visible box inside covers the point
// of release; the second press of a double click is neither. The border does not
// react to the mouse.
//
// From the keyboard, Space and Enter on the focused box press it as a left click
// in its middle does. While the box has the focus from the keyboard, it shows a
// focus mark; given the focus by the mouse, or at start-up, it shows none.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    [[nodiscard]] game::Colour backColor() const { return backColor_; }
    void setBackColor(game::Colour colour);
    [[nodiscard]] const game::Picture& picture() const { return picture_; }
    void setPicture(game::Picture picture);

    // Where boxes placed inside this one belong.
    [[nodiscard]] QWidget* innerArea() const;

    // Does what a left click in the middle of the inner area does: the press,
    // then the click, of the box the mouse would hit there. A box shown inside
    // this one covers that point and takes them (a shown answer cell takes its
    // board cell's). Nothing while the box is hidden.
    void press();
    // Takes the focus for the keyboard, with the focus mark, or keeps it and
    // shows the mark.
    void focusByKeyboard();
    // Whether a click on the box reaches anything at all.
    [[nodiscard]] bool reactsToClicks() const;

    static constexpr int BorderWidth = 2;

Q_SIGNALS:
    void mouseDown();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class InnerArea;

    void takeFocusFromMouse();
    void showFocusMarkIfKeyboardFocused();

    game::Colour backColor_ = game::DefaultColour;
    game::Picture picture_;
    InnerArea* inner_;
    FocusMark* focusMark_;
    // Whether the focus last came by the keyboard rather than the mouse.
    bool keyboardFocus_ = false;
};

} // namespace window
