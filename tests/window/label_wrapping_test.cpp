// How a label breaks its caption: wrapped where its lines fit the label's height, otherwise on
// one line clipped at the right.
#include "tests/support/game/test_names.h"
#include "window/look/style.h"
#include "window/widgets/label.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace window::testing {
namespace {

// Twenty-one full-width characters, some 267 pixels wide at 11.25 points in the window's face.
constexpr const char* Caption = "４Ｘ４のワクの縦・横・対角線の４個のワクに";
constexpr double Points = 11.25;

struct WrapCase {
    const char* name;
    QSize size;
    int lineBreaking; // how the caption must be drawn
    friend std::ostream& operator<<(std::ostream& out, const WrapCase& c) { return out << c.name; }
};

class ALongCaption : public ::testing::TestWithParam<WrapCase> {
protected:
    void SetUp() override {
        parent.resize(400, 200);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        game::ControlLayout row;
        row.id = game::MessageLine;
        row.text = Caption;
        row.font = {Points};
        label = std::make_unique<Label>(row, &parent);
        label->setGeometry({QPoint(), GetParam().size});
        label->show();
    }

    // The caption drawn by Qt alone over the label's colour, broken as told.
    QImage drawnBy(int lineBreaking) const {
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(label->backColour());
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(label->foreColour());
        painter.drawText(QRect(QPoint(), label->size()),
                         Qt::AlignLeft | Qt::AlignTop | lineBreaking, QString::fromUtf8(Caption));
        return image;
    }

    QWidget parent;
    std::unique_ptr<Label> label;
};

TEST_P(ALongCaption, IsWrappedOnlyWhereAllItsLinesFitTheLabel) {
    const int other =
        GetParam().lineBreaking == Qt::TextWordWrap ? Qt::TextSingleLine : Qt::TextWordWrap;
    const QImage expected = drawnBy(GetParam().lineBreaking);
    // Otherwise the two ways of drawing it could not be told apart.
    ASSERT_NE(expected, drawnBy(other));
    EXPECT_EQ(label->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

// The caption takes two lines in 240 pixels, which 40 pixels hold and 20 do
// not; in 260 pixels it runs a little too wide for the one line that 24 hold,
// where its second line, wrapped, would show cut off.
INSTANTIATE_TEST_SUITE_P(
    Labels, ALongCaption,
    ::testing::Values(WrapCase{"WhoseLinesFit", {240, 40}, Qt::TextWordWrap},
                      WrapCase{"OneLineHigh", {240, 20}, Qt::TextSingleLine},
                      WrapCase{"ALittleTooWideForItsOneLine", {260, 24}, Qt::TextSingleLine}),
    support::ByName);

} // namespace
} // namespace window::testing
