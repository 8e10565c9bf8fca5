// Painting and mouse handling of picture boxes.
#include "window/picture_box.h"

#include "window/accessibility.h"
#include "window/conversions.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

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
        qFatal("the embedded picture %s cannot be read: %s", qPrintable(fileName),
               qPrintable(reader.errorString()));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

PixmapImage::PixmapImage(const QString& assetName)
    : name_(toUtf8(assetName)), normal_(embeddedPicture(assetName + QStringLiteral(".png"), 1)) {}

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
        if (rect().contains(event->position().toPoint())) {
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
