// Painting and mouse handling of picture boxes.
#include "window/picture_box.h"

#include "window/accessibility.h"
#include "window/conversions.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <utility>

namespace window {

namespace {

// The pictures are part of the program: one missing is a broken build.
QPixmap embeddedPicture(const QString& fileName, qreal devicePixelRatio) {
    QPixmap pixmap(QStringLiteral(":/assets/") + fileName);
    if (pixmap.isNull()) {
        qFatal("the embedded picture %s is missing", qPrintable(fileName));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

PixmapImage::PixmapImage(const QString& assetName)
    : name_(toUtf8(assetName)),
      normal_(embeddedPicture(assetName + QStringLiteral(".png"), 1)) {}

const QPixmap& PixmapImage::pixmapFor(qreal devicePixelRatio) const {
    if (devicePixelRatio <= 1) {
        return normal_;
    }
    if (doubled_.isNull()) {
        doubled_ = embeddedPicture(toQString(name_) + QStringLiteral("@2x.png"), 2);
    }
    return doubled_;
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
        if (const auto* image = dynamic_cast<const PixmapImage*>(box_->picture().get())) {
            painter.drawPixmap(0, 0, image->pixmapFor(devicePixelRatioF()));
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            leftPressed_ = true;
        }
        box_->setFocus(Qt::MouseFocusReason);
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

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), inner_(new InnerArea(this)) {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleDescription(pictureDescription(picture_));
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
    setAccessibleDescription(pictureDescription(picture_));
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

} // namespace window
