// Painting and mouse handling of picture boxes.
#include "window/widgets/picture_box.h"

#include "game/spoken_words.h"
#include "window/look/conversions.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace window {

namespace {

// The pictures are part of the program: one missing is a broken build. They are
// all PNGs, read as such: guessing the format would open every image-format
// plugin installed, each to look at the file's first bytes.
QPixmap embeddedPicture(const QString& fileName, qreal devicePixelRatio) {
    QImageReader reader(QStringLiteral(":/assets/") + fileName, "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImageReader(&reader);
    if (pixmap.isNull()) {
        // A picture whose size can be read but whose pixels cannot was given too little memory
        // for them: said as such, and not as a broken build.
        QImageReader header(QStringLiteral(":/assets/") + fileName, "png");
        header.setAutoDetectImageFormat(false);
        if (header.size().isValid()) {
            std::fputs("メモリが足りないため、起動できません。"
                       "Out of memory: the game cannot start.\n",
                       stderr);
            std::_Exit(EXIT_FAILURE);
        }
        qFatal("the embedded picture %s cannot be read: %s", qPrintable(fileName),
               qPrintable(reader.errorString()));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

EmbeddedImage::EmbeddedImage(const QString& assetName) : name_(toUtf8(assetName)) {}

// Read at the first paint, not when the window is built: the window then
// appears before the pictures are decoded, and is drawn no later.
const QPixmap& EmbeddedImage::renderFor(qreal devicePixelRatio) const {
    if (devicePixelRatio == 1) {
        if (normal_.isNull()) {
            normal_ = embeddedPicture(toQString(name_) + QStringLiteral(".png"), 1);
        }
        return normal_;
    }
    if (doubled_.isNull()) {
        doubled_ = embeddedPicture(toQString(name_) + QStringLiteral("@2x.png"), 2);
    }
    if (devicePixelRatio == 2) {
        return doubled_;
    }
    // Drawn at a scale it is not made for, a render is resampled by repeating
    // or dropping pixels unevenly: jagged edges at 125 % and 150 %. Resampled
    // smoothly once to the screen's own pixels, it is drawn pixel for pixel.
    if (resampled_.isNull() || resampled_.devicePixelRatio() != devicePixelRatio) {
        const QSizeF logical = doubled_.deviceIndependentSize();
        resampled_ = doubled_.scaled((logical * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        resampled_.setDevicePixelRatio(devicePixelRatio);
    }
    return resampled_;
}

class PictureBox::InnerArea final : public QWidget {
public:
    explicit InnerArea(PictureBox* box) : QWidget(box), box_(box) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(box_->backColor(), palette().color(QPalette::Button)));
        if (const auto* image = dynamic_cast<const EmbeddedImage*>(box_->picture().get())) {
            painter.drawPixmap(0, 0, image->renderFor(devicePixelRatioF()));
        }
    }

    // The second press of a double click is part of one click: it raises no
    // mouseDown, and its release no click.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        leftPressed_ = false;
        event->accept();
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            leftPressed_ = true;
        }
        box_->takeFocusFromMouse();
        Q_EMIT box_->mouseDown();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !std::exchange(leftPressed_, false)) {
            return;
        }
        // The press grabbed the mouse for this area, so the release comes here even
        // when a box placed inside was shown over the point meanwhile (an answer cell
        // shown from the keyboard): that box covers the point now and takes no click
        // for this one.
        const QPoint at = event->position().toPoint();
        if (rect().contains(at) && childAt(at) == nullptr) {
            Q_EMIT box_->clicked();
        }
    }

private:
    PictureBox* box_;
    bool leftPressed_ = false;
};

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), inner_(new InnerArea(this)), focusMark_(new FocusMark(inner_)) {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleDescription(toQString(game::spoken::pictureDescription(picture_)));
}

QWidget* PictureBox::innerArea() const {
    return inner_;
}

void PictureBox::setBackColor(game::Colour colour) {
    backColor_ = colour;
    inner_->update();
}

void PictureBox::setPicture(game::Picture picture) {
    picture_ = std::move(picture);
    setAccessibleDescription(toQString(game::spoken::pictureDescription(picture_)));
    inner_->update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

void PictureBox::resizeEvent(QResizeEvent* /*event*/) {
    inner_->setGeometry(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
}

// The border takes presses so that they reach no box beneath it either.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureBox::press() {
    if (!isVisibleTo(window())) {
        return;
    }
    PictureBox* hit = this;
    if (QWidget* above = inner_->childAt(inner_->rect().center())) {
        // The inner area of a box inside this one takes the press; anything else
        // there, a border, takes it and does nothing.
        auto* owner = qobject_cast<PictureBox*>(above->parentWidget());
        hit = owner != nullptr && owner->inner_ == above ? owner : nullptr;
    }
    if (hit != nullptr) {
        Q_EMIT hit->mouseDown();
        Q_EMIT hit->clicked();
    }
}

bool PictureBox::reactsToClicks() const {
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::mouseDown)) ||
           isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::focusByKeyboard() {
    keyboardFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    showFocusMarkIfKeyboardFocused();
}

void PictureBox::takeFocusFromMouse() {
    keyboardFocus_ = false;
    setFocus(Qt::MouseFocusReason);
    showFocusMarkIfKeyboardFocused();
}

void PictureBox::showFocusMarkIfKeyboardFocused() {
    focusMark_->setShown(keyboardFocus_ && hasFocus());
}

// A held key presses once.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    if (!pressKey || (event->modifiers() | Qt::KeypadModifier) != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    keyboardFocus_ = true;
    showFocusMarkIfKeyboardFocused();
    if (!event->isAutoRepeat()) {
        press();
    }
}

// Tab, Backtab and the window's own moves of the focus are the keyboard's; the
// window or a menu giving the focus back returns it as it was.
void PictureBox::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        keyboardFocus_ = true;
        break;
    case Qt::MouseFocusReason:
        keyboardFocus_ = false;
        break;
    default:
        break;
    }
    showFocusMarkIfKeyboardFocused();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    showFocusMarkIfKeyboardFocused();
    QWidget::focusOutEvent(event);
}

} // namespace window
