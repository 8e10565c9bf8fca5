// The window as it is first shown: every control's place, colours, font, alignment and text.
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/widgets/label.h"
#include "window/widgets/picture_box.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace window::testing {
namespace {

using game::ControlId;

// What the player sees, in pixels (15 twips to the pixel), written out from the
// window's design independently of the layout table the window is built from.
struct Expected {
    ControlId id;
    QRect geometry;           // relative to the parent: the window, or a board cell's inner area
    std::optional<QRgb> back; // none: the palette's default
    std::optional<QRgb> fore; // labels only; none: the palette's default
    const char* text;         // caption or text, UTF-8
    double points;            // 0: the window's own 9-point font
    bool bold;
    bool italic;
    bool centred;

    // GoogleTest prints a failing parameter through this operator, so a failure names the control
    // instead of dumping the struct's bytes.
    friend std::ostream& operator<<(std::ostream& out, const Expected& e) {
        return out << game::controlName(e.id);
    }
};

// The top byte has to be FF: the tests compare these values with QColor::rgb(), which reports full
// opacity whatever the colour's alpha, so a value written without it would match nothing.
constexpr QRgb LightGreen = 0xFFC0FFC0; // RGB 192, 255, 192 as 0xAARRGGBB
constexpr QRgb LightBlue = 0xFFC0C0FF;

// Builds the rows as plain data, sixteen pairs for the board and then the controls placed one by
// one. It is called for the suite's parameters before any test runs, when the suite's window does
// not exist yet, so a colour left to the palette stays empty here and is looked up by the colour
// test.
std::vector<Expected> expectedControls() {
    std::vector<Expected> rows;
    for (int i = 0; i < 16; ++i) {
        const int row = i / 4;
        const int column = i % 4;
        // Cells are 81 pixels wide but stand 80 apart, so neighbours share a one-pixel edge. Cell
        // 7 is row 1, column 3, which puts it at x = 40 + 240 = 280 and y = 16 + 80 = 96.
        rows.push_back({game::boardCell(i),
                        {40 + 80 * column, 16 + 80 * row, 81, 81},
                        {},
                        {},
                        "",
                        0,
                        false,
                        false,
                        false});
        // Cells 0, 5, 10 and 15 have row equal to column, and cells 3, 6, 9 and 12 have the two
        // adding up to 3. Those eight are expected in light green, the other eight in the
        // palette's default.
        const bool diagonal = row == column || row + column == 3;
        // An answer cell is the child of its board cell's inner area, so its place is 0, 0
        // whichever cell it belongs to.
        rows.push_back({game::answerCell(i),
                        {0, 0, 81, 81},
                        diagonal ? std::optional<QRgb>{LightGreen} : std::nullopt,
                        {},
                        "",
                        0,
                        false,
                        false,
                        false});
    }
    // Rectangles are x, y, width, height in the window. An empty text is an expectation too: the
    // miss count box starts blank, not at 0, and the time box starts at "-1:-1:-1".
    const std::vector<Expected> fixed{
        {game::tile(0), {40, 384, 81, 81}, 0xFFFF0000, {}, "", 0, false, false, false},
        {game::tile(1), {120, 384, 81, 81}, 0xFF0000FF, {}, "", 0, false, false, false},
        {game::tile(2), {200, 384, 81, 81}, 0xFFFFFF00, {}, "", 0, false, false, false},
        {game::tile(3), {280, 384, 81, 81}, 0xFF008000, {}, "", 0, false, false, false},
        {game::SelectionBox, {384, 384, 81, 81}, LightBlue, {}, "", 0, false, false, false},
        {game::Decoration, {496, 272, 137, 193}, {}, {}, "", 0, false, false, false},
        {game::EmptyPicture, {488, 464, 9, 9}, {}, {}, "", 0, false, false, false},
        {game::PuzzleNumberBox, {440, 84, 49, 28}, {}, {}, "1", 14.25, false, false, true},
        {game::MissCountBox, {504, 128, 25, 25}, {}, {}, "", 11.25, false, false, true},
        {game::TimeBox, {472, 224, 153, 33}, {}, {}, "-1:-1:-1", 18, true, false, true},
        {game::SetButton,
         {560, 64, 89, 49},
         0xFF808000,
         {},
         "問題セット",
         11.25,
         false,
         false,
         true},
        {game::AnswerButton, {560, 120, 89, 41}, {}, {}, "解答を見る", 11.25, false, false, true},
        {game::UpButton, {520, 72, 25, 25}, {}, {}, "▲", 0, false, false, true},
        {game::DownButton, {520, 96, 25, 25}, {}, {}, "▼", 0, false, false, true},
        {game::PuzzleNumberCaption,
         {416, 88, 113, 33},
         {},
         {},
         "第\u3000\u3000\u3000\u3000問",
         15.75,
         false,
         false,
         false},
        {game::TileRowCaption,
         {80, 352, 233, 17},
         {},
         {},
         "使用するペーパークラフトの写真",
         11.25,
         false,
         false,
         true},
        {game::MessageLine,
         {416, 168, 233, 49},
         LightBlue,
         0xFFC00000,
         "",
         11.25,
         true,
         false,
         true},
        {game::MissCountCaption,
         {416, 136, 153, 33},
         {},
         {},
         "お手つき回数\u3000\u3000\u3000\u3000回",
         11.25,
         false,
         false,
         false},
        {game::SelectionBoxCaption,
         {376, 352, 97, 25},
         {},
         {},
         "\u3000選択した写真",
         11.25,
         false,
         false,
         false},
        {game::TimeCaption, {416, 232, 57, 33}, {}, {}, "時間", 15.75, false, false, true},
        {game::GalleryBanner,
         {80, 512, 457, 25},
         0xFFC0C000,
         0xFF00C000,
         "tovimarギャラリー\u3000パズルコーナー",
         18,
         false,
         false,
         true},
        {game::GameName,
         {384, 8, 265, 41},
         0xFFC0C000,
         0xFFFF0000,
         "ヨルベナ",
         15.75,
         false,
         true,
         true},
    };
    rows.insert(rows.end(), fixed.begin(), fixed.end());
    return rows;
}

// The maker's notices: their own texts, in the bottom band.
struct Notice {
    ControlId id;
    QRect geometry;
    QRgb fore;
    bool centred;
};

const std::vector<Notice> Notices{
    {game::PicturesNote, {24, 488, 641, 25}, 0xFF00C000, false},
    {game::CommentsLine, {192, 608, 473, 25}, 0xFF008000, false},
    {game::CommentsLeadIn, {8, 608, 177, 25}, 0xFFFF8000, true},
    {game::FreePlayNote, {0, 632, 657, 33}, 0xFF808000, false},
};

// Spells a text out as code points, so that a failure tells apart characters that look alike on a
// terminal, such as an ordinary space (U+0020) and a full-width one (U+3000). Going through UCS-4
// keeps a surrogate pair as one character. "▲" gives "U+25B2 ", the upper case coming from
// toUpper() as arg() writes hex digits in lower case.
std::string codePoints(const QString& text) {
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        out += QStringLiteral("U+%1 ")
                   .arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'))
                   .toUpper()
                   .toUtf8()
                   .toStdString();
    }
    return out;
}

// Each kind of widget keeps its text behind a different accessor. Whatever is none of the three, a
// picture box above all, gives an empty string, which matches the empty text in its row.
QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<Label*>(widget)) {
        return label->caption();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    return {};
}

// Expects the family that the font system settled on, not the one asked for, since which of these
// faces is found depends on the machine. The names must match exactly.
bool isJapaneseGothic(const QString& family) {
    return family == QStringLiteral("IPAPGothic") || family == QStringLiteral("Noto Sans CJK JP") ||
           family == QStringLiteral("VL PGothic") || family == QStringLiteral("TakaoPGothic");
}

// One window serves every control's tests: it is built before the first and deleted after the
// last. The tests may therefore only read it, as a click or a typed digit would change the
// start-up state for those that run later. driver() dereferences the pointer, so it must not be
// called outside that span, for instance while the parameters are being built.
class TheWindowAtStartUp : public ::testing::TestWithParam<Expected> {
protected:
    static void SetUpTestSuite() { driver_ = new WindowDriver; }
    static void TearDownTestSuite() {
        delete driver_;
        driver_ = nullptr;
    }
    static WindowDriver& driver() { return *driver_; }
    static QWidget* widgetOf(ControlId id) { return driver().mainWindow().control(id); }

private:
    static inline WindowDriver* driver_ = nullptr;
};

TEST_P(TheWindowAtStartUp, PlacesTheControlAtItsPositionAndSize) {
    const Expected& e = GetParam();
    QWidget* widget = widgetOf(e.id);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), e.geometry);
    // isHidden() tells whether this widget itself was hidden, whatever its parents' state, whereas
    // isVisible() would also depend on them.
    EXPECT_FALSE(widget->isHidden());
}

TEST_P(TheWindowAtStartUp, ShowsTheControlInItsColours) {
    const Expected& e = GetParam();
    QWidget* widget = widgetOf(e.id);
    // The colour a picture box is expected to show when its row names none.
    const QColor face = widget->palette().color(QPalette::Button);
    if (auto* box = qobject_cast<PictureBox*>(widget)) {
        const QColor shown = toQColor(box->backColor(), face);
        EXPECT_EQ(shown.rgb(), e.back.value_or(face.rgb())) << game::colourName(box->backColor());
        // Compared as the game's own colour value, not as RGB, so a box set to EmptyGrey fails
        // even where the palette's face happens to be the same shade. Board cells take that colour
        // once a puzzle is set, which has not happened yet.
        EXPECT_NE(box->backColor(), game::EmptyGrey);
    } else if (auto* label = qobject_cast<Label*>(widget)) {
        // A label without a colour of its own falls back on the Window and WindowText roles, not
        // on the Button role that picture boxes use.
        EXPECT_EQ(label->backColour().rgb(),
                  e.back.value_or(widget->palette().color(QPalette::Window).rgb()));
        EXPECT_EQ(label->foreColour().rgb(),
                  e.fore.value_or(widget->palette().color(QPalette::WindowText).rgb()));
    } else if (e.back) {
        // Reached only by the set button, the one control here that is neither picture box nor
        // label and has a colour in its row. For the other buttons and the text boxes no colour is
        // checked.
        EXPECT_EQ(widget->palette().color(QPalette::Button).rgb(), *e.back);
    }
}

TEST_P(TheWindowAtStartUp, WritesTheExactTextInAJapaneseGothicFaceAtItsSize) {
    const Expected& e = GetParam();
    QWidget* widget = widgetOf(e.id);
    const QString expected = QString::fromUtf8(e.text);
    EXPECT_EQ(codePoints(shownText(widget)), codePoints(expected));
    // Picture boxes stop here, so the size, bold, italic and centred values in their rows are
    // never read.
    if (qobject_cast<PictureBox*>(widget) != nullptr) {
        return;
    }
    // QFontInfo describes the face actually found, while widget->font() holds what was requested.
    // Family, bold and italic are taken from the first, to show that the machine can deliver them;
    // the point size is taken from the second, where a fraction such as 11.25 is kept as it was
    // set.
    const QFontInfo resolved(widget->font());
    EXPECT_TRUE(isJapaneseGothic(resolved.family())) << window::toUtf8(resolved.family());
    EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), e.points > 0 ? e.points : 9.0);
    EXPECT_EQ(resolved.bold(), e.bold);
    EXPECT_EQ(resolved.italic(), e.italic);
    EXPECT_FALSE(resolved.underline());
    Qt::Alignment alignment = Qt::AlignCenter; // buttons centre their captions
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The mask drops the vertical flags, leaving only the horizontal placing that the row
        // describes.
        alignment = edit->alignment() & Qt::AlignHorizontal_Mask;
    } else if (auto* label = qobject_cast<Label*>(widget)) {
        alignment = label->alignment() & Qt::AlignHorizontal_Mask;
    }
    const bool centred = (alignment & Qt::AlignHCenter) != 0;
    EXPECT_EQ(centred, e.centred);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, TheWindowAtStartUp, ::testing::ValuesIn(expectedControls()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants each one unique, so two rows must not come out with
                             // the same name.
                             return support::testName(game::controlName(info.param.id));
                         });

TEST(TheWindow, HasItsCaptionPositionAndSize) {
    WindowDriver driver;
    MainWindow& mainWindow = driver.mainWindow();
    EXPECT_EQ(codePoints(mainWindow.windowTitle()),
              codePoints(QStringLiteral("tovimarギャラリー\u3000ヨルベナ")));
    EXPECT_EQ(mainWindow.frameGeometry().topLeft(), QPoint(130, 122));
    // Offscreen there is no frame, so the inner area takes the whole outer size.
    EXPECT_EQ(mainWindow.frameGeometry().size(), QSize(681, 669));
}

TEST(TheWindow, WritesTheTitleAndRuleWithTheRuleOnTheSecondLine) {
    WindowDriver driver;
    auto* titleAndRule = qobject_cast<Label*>(driver.mainWindow().control(game::TitleAndRule));
    ASSERT_NE(titleAndRule, nullptr);
    const QString title = QStringLiteral("\u3000ヨルベナ（全10問）");
    const QString rule = QStringLiteral("ルール") + QString(2, QChar(0x3000)) +
                         QStringLiteral("４Ｘ４のワクの縦・横・対角線の４個のワクに重複しないように"
                                        "ペーパークラフトの写真が１枚ずつ入ります。");
    // Thirty-eight blanks in a row, 26 ordinary and 12 full-width, stand between the title and the
    // rule.
    const QString caption =
        title + QString(26, QLatin1Char(' ')) + QString(12, QChar(0x3000)) + rule;
    EXPECT_EQ(codePoints(titleAndRule->caption()), codePoints(caption));
    // The stored caption keeps its blanks, and only the displayed form turns the long run into a
    // line break. The two full-width blanks after "ルール" and the single one before the title stay
    // as they are.
    EXPECT_EQ(displayedCaption(titleAndRule->caption()), title + QLatin1Char('\n') + rule);
    EXPECT_EQ(titleAndRule->geometry(), QRect(8, 544, 649, 65));
    EXPECT_EQ(titleAndRule->backColour().rgb(), LightGreen);
    EXPECT_EQ(titleAndRule->foreColour().rgb(), 0xFF8080FFU);
    const QFontInfo font(titleAndRule->font());
    EXPECT_TRUE(isJapaneseGothic(font.family()));
    EXPECT_DOUBLE_EQ(titleAndRule->font().pointSizeF(), 14.25);
    EXPECT_TRUE(font.bold());
}

// The counterpart of the long run above: four full-width blanks must not become a line break, or
// the caption would fall into two lines. The miss count box lies over this caption.
TEST(TheWindow, KeepsShortBlankRunsOnTheirLine) {
    const QString frame = QStringLiteral("お手つき回数\u3000\u3000\u3000\u3000回");
    EXPECT_EQ(displayedCaption(frame), frame);
}

TEST(TheWindow, ShowsItsOwnNoticesInTheBottomBand) {
    WindowDriver driver;
    for (const Notice& notice : Notices) {
        auto* label = qobject_cast<Label*>(driver.mainWindow().control(notice.id));
        ASSERT_NE(label, nullptr) << game::controlName(notice.id);
        EXPECT_EQ(label->geometry(), notice.geometry) << game::controlName(notice.id);
        EXPECT_EQ(label->foreColour().rgb(), notice.fore) << game::controlName(notice.id);
        // Only the horizontal flag counts here; a notice that is not centred may have any other
        // placing.
        EXPECT_EQ((label->alignment() & Qt::AlignHCenter) != 0, notice.centred);
        // The wording is not pinned, only that there is some.
        EXPECT_FALSE(label->caption().isEmpty());
        EXPECT_TRUE(isJapaneseGothic(QFontInfo(label->font()).family()));
    }
}

TEST(TheWindow, PaintsLabelsBeneathTheTextBoxesAndButtonsOverThem) {
    WindowDriver driver;
    MainWindow& mainWindow = driver.mainWindow();
    const std::vector<std::pair<ControlId, ControlId>> overlaps{
        {game::PuzzleNumberBox, game::PuzzleNumberCaption},
        {game::UpButton, game::PuzzleNumberCaption},
        {game::DownButton, game::PuzzleNumberCaption},
        {game::MissCountBox, game::MissCountCaption},
        {game::TimeBox, game::TimeCaption},
    };
    for (const auto& [over, label] : overlaps) {
        QWidget* front = mainWindow.control(over);
        // Both widgets are placed in the window's coordinates, so their rectangles can be
        // intersected directly. For the puzzle number box, 440, 84, 49 by 28, and its caption,
        // 416, 88, 113 by 33, the shared part is 440, 88, 49 by 24, and the point probed is 464,
        // 99.
        const QRect shared = front->geometry() & mainWindow.control(label)->geometry();
        // With no overlap the probe would say nothing about which widget lies on top.
        ASSERT_FALSE(shared.isEmpty())
            << game::controlName(over) << " lies over " << game::controlName(label);
        // childAt() gives the topmost widget at the point and descends into its children, so a
        // part inside the front control counts as the control itself.
        QWidget* hit = mainWindow.childAt(shared.center());
        EXPECT_TRUE(hit == front || front->isAncestorOf(hit)) << game::controlName(over);
    }
}

TEST(TheWindow, MovesNoControlWhenEnlarged) {
    WindowDriver driver;
    MainWindow& mainWindow = driver.mainWindow();
    std::vector<QRect> before;
    for (const game::ControlLayout& row : game::layout()) {
        // A layout row without a widget is skipped, in both loops alike, so the two lists stay in
        // step and compare the same controls.
        if (QWidget* widget = mainWindow.control(row.id)) {
            before.push_back(widget->geometry());
        }
    }
    // Larger than the starting size both ways, so anything tied to the right or bottom edge, or
    // stretched by a Qt layout, would show up as a changed rectangle.
    mainWindow.resize(900, 800);
    std::vector<QRect> after;
    for (const game::ControlLayout& row : game::layout()) {
        if (QWidget* widget = mainWindow.control(row.id)) {
            after.push_back(widget->geometry());
        }
    }
    EXPECT_EQ(before, after);
}

} // namespace
} // namespace window::testing
