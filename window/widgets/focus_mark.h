// The keyboard focus mark: an outline along the inside edge of a picture box's inner area.
#pragma once

#include <QWidget>

namespace window {

// A black line two pixels wide with a white line one pixel wide inside it, so
// that it stands out on every tile colour, on the light green and the grey of the
// board and on the photographs. It lies over everything else in the area it
// marks, a shown answer cell included, and lets the mouse through to what is
// beneath. It is hidden until shown.
class FocusMark final : public QWidget {
public:
    explicit FocusMark(QWidget* area);

    // Shows the mark over the whole of its area, in front of the area's other
    // children, or hides it.
    void setShown(bool shown);

    static constexpr int BlackWidth = 2;
    static constexpr int WhiteWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace window
