// The window's controls: their names, kinds and roles, and the typed ids the game addresses them
// by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace game {

enum class Kind : std::uint8_t { Window, PictureBox, TextBox, Label, Button, Timer };

// Every control of the window, with its kind, its printable name and its role in
// the game, in one list so that the enum, the names and the roles cannot drift
// apart. The printable name is how a failing test or a log names the control
// ("board cell 7 background"); a member of a control array adds its index.
// clang-format off
#define GAME_CONTROLS(X)                                                                                                        \
    X(Window,              Window,     "window",                "the window itself")                                            \
    X(BoardCells,          PictureBox, "board cell",            "the 4x4 board, 16 cells row-major")                            \
    X(TileRow,             PictureBox, "tile",                  "the four tiles under the board, one per piece")                \
    X(SelectionBox,        PictureBox, "selection box",         "shows the chosen piece at the tile row's right end")            \
    X(AnswerCells,         PictureBox, "answer cell",           "one inside each board cell, shown only by the answer button")  \
    X(Decoration,          PictureBox, "decoration picture",    "the picture beside the board")                                 \
    X(EmptyPicture,        PictureBox, "empty picture",         "it holds no image, and empty cells take theirs from it")       \
    X(PuzzleNumberBox,     TextBox,    "puzzle-number box",     "typed into, or stepped by the up and down buttons")            \
    X(MissCountBox,        TextBox,    "miss-count box",        "the misses since the puzzle was set")                          \
    X(TimeBox,             TextBox,    "time box",              "the clock's hours, minutes and seconds")                       \
    X(PuzzleNumberCaption, Label,      "puzzle-number caption", "the caption around the puzzle-number box")                     \
    X(TileRowCaption,      Label,      "tile-row caption",      "the caption over the tile row")                                \
    X(MessageLine,         Label,      "message line",          "the miss-limit reminder, the failure and success messages")    \
    X(MissCountCaption,    Label,      "miss-count caption",    "the caption around the miss-count box")                        \
    X(SelectionBoxCaption, Label,      "selection-box caption", "the caption over the selection box")                           \
    X(TitleAndRule,        Label,      "title and rule",        "the title and the rule")                                       \
    X(TimeCaption,         Label,      "time caption",          "the caption beside the time box")                              \
    X(GalleryBanner,       Label,      "gallery banner",        "the gallery's banner under the board")                         \
    X(GameName,            Label,      "game name",             "the game's name over the controls")                            \
    X(PicturesNote,        Label,      "pictures note",         "the note on the pictures")                                     \
    X(CommentsLine,        Label,      "comments line",         "where to send comments")                                       \
    X(CommentsLeadIn,      Label,      "comments lead-in",      "the lead-in to the comments line")                             \
    X(FreePlayNote,        Label,      "free-play note",        "the note on free play and reporting faults")                   \
    X(SetButton,           Button,     "set button",            "sets the puzzle whose number the puzzle-number box holds")     \
    X(AnswerButton,        Button,     "answer button",         "shows or hides the answer cells")                              \
    X(UpButton,            Button,     "up button",             "steps the puzzle number up")                                   \
    X(DownButton,          Button,     "down button",           "steps the puzzle number down")                                 \
    X(Clock,               Timer,      "clock",                 "ticks once a second while a game runs")
// clang-format on

enum class Control : std::uint8_t {
#define GAME_CONTROL_ENUMERATOR(name, kind, printable, role) name,
    GAME_CONTROLS(GAME_CONTROL_ENUMERATOR)
#undef GAME_CONTROL_ENUMERATOR
};

inline constexpr std::size_t ControlCount = 0
#define GAME_CONTROL_COUNT(name, kind, printable, role) +1
    GAME_CONTROLS(GAME_CONTROL_COUNT)
#undef GAME_CONTROL_COUNT
    ;

constexpr Kind kindOf(Control control) {
    constexpr std::array<Kind, ControlCount> kinds{
#define GAME_CONTROL_KIND(name, kind, printable, role) Kind::kind,
        GAME_CONTROLS(GAME_CONTROL_KIND)
#undef GAME_CONTROL_KIND
    };
    return kinds.at(static_cast<std::size_t>(control));
}

// "board cell", "miss-count box": the control's printable name, without an index.
std::string_view controlName(Control control);
// The control's role in words: "the misses since the puzzle was set".
std::string_view controlRole(Control control);

// The board cells, the tile row and the answer cells are control arrays: one
// control, many members, each with its index.
constexpr bool isArray(Control control) {
    return control == Control::BoardCells || control == Control::TileRow ||
           control == Control::AnswerCells;
}

// A control, or one member of a control array, of any kind.
struct ControlId {
    Control control = Control::Window;
    int index = NotAnArray;

    static constexpr int NotAnArray = -1;

    friend constexpr bool operator==(ControlId, ControlId) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison.
    friend constexpr auto operator<=>(ControlId, ControlId) = default;
};

// A control of one kind. The operations take the id of the kind they apply to,
// so that asking a picture box for its text does not compile.
template <Kind K> struct TypedId {
    ControlId id;

    // NOLINTNEXTLINE(google-explicit-constructor): every typed id is a control id.
    constexpr operator ControlId() const { return id; }
    friend constexpr bool operator==(TypedId, TypedId) = default;
};

using PictureBoxId = TypedId<Kind::PictureBox>;
using TextBoxId = TypedId<Kind::TextBox>;
using LabelId = TypedId<Kind::Label>;
using ButtonId = TypedId<Kind::Button>;
using TimerId = TypedId<Kind::Timer>;

// "board cell 7", "tile 2", "selection box", "puzzle-number box".
std::string controlName(ControlId id);

// Writes the control's name: how a failing test or a log shows an id. Declared
// with the ids, so that every test prints them alike.
std::ostream& operator<<(std::ostream& out, ControlId id);
template <Kind K> std::ostream& operator<<(std::ostream& out, TypedId<K> id) {
    return out << id.id;
}

enum class Property : std::uint8_t { BackColor, Picture, Visible, Text, Caption, Interval };

std::string_view propertyName(Property property);

// "board cell 7 background": how a failing test or a log names one property.
std::string propertyPath(ControlId id, Property property);

// The board has 16 cells, row-major: index = 4 * row + column, row 0 at the top.
inline constexpr int BoardSide = 4;
inline constexpr int CellCount = BoardSide * BoardSide;
// One tile per piece, under the board.
inline constexpr int TileCount = 4;
// The tile row is the four tiles and, at its right end, the selection box, which
// shares their handlers. A handler of the row takes the index of the member the
// event happened on, and the game records the member last pressed by it: a tile
// 0 to 3, or this for the selection box.
inline constexpr int SelectionBoxIndex = 9;

// The controls by role.
inline constexpr ControlId TheWindow{Control::Window};
constexpr PictureBoxId boardCell(int cell) {
    return {{Control::BoardCells, cell}};
}
// The answer cell lies inside board cell `cell`, hidden unless the answer is shown.
constexpr PictureBoxId answerCell(int cell) {
    return {{Control::AnswerCells, cell}};
}
// Tile 0 to 3; its colour is its piece's identity.
constexpr PictureBoxId tile(int tile) {
    return {{Control::TileRow, tile}};
}
// The box showing the chosen piece.
inline constexpr PictureBoxId SelectionBox{{Control::SelectionBox}};
// A member of the tile row by its index: a tile 0 to 3, or the selection box for
// SelectionBoxIndex.
constexpr PictureBoxId tileRowBox(int index) {
    return index == SelectionBoxIndex ? SelectionBox : tile(index);
}
inline constexpr PictureBoxId Decoration{{Control::Decoration}};
inline constexpr PictureBoxId EmptyPicture{{Control::EmptyPicture}};
inline constexpr TextBoxId PuzzleNumberBox{{Control::PuzzleNumberBox}};
inline constexpr TextBoxId MissCountBox{{Control::MissCountBox}};
inline constexpr TextBoxId TimeBox{{Control::TimeBox}};
inline constexpr LabelId PuzzleNumberCaption{{Control::PuzzleNumberCaption}};
inline constexpr LabelId TileRowCaption{{Control::TileRowCaption}};
inline constexpr LabelId MessageLine{{Control::MessageLine}};
inline constexpr LabelId MissCountCaption{{Control::MissCountCaption}};
inline constexpr LabelId SelectionBoxCaption{{Control::SelectionBoxCaption}};
inline constexpr LabelId TitleAndRule{{Control::TitleAndRule}};
inline constexpr LabelId TimeCaption{{Control::TimeCaption}};
inline constexpr LabelId GalleryBanner{{Control::GalleryBanner}};
inline constexpr LabelId GameName{{Control::GameName}};
inline constexpr LabelId PicturesNote{{Control::PicturesNote}};
inline constexpr LabelId CommentsLine{{Control::CommentsLine}};
inline constexpr LabelId CommentsLeadIn{{Control::CommentsLeadIn}};
inline constexpr LabelId FreePlayNote{{Control::FreePlayNote}};
inline constexpr ButtonId SetButton{{Control::SetButton}};
inline constexpr ButtonId AnswerButton{{Control::AnswerButton}};
inline constexpr ButtonId UpButton{{Control::UpButton}};
inline constexpr ButtonId DownButton{{Control::DownButton}};
inline constexpr TimerId Clock{{Control::Clock}};

constexpr bool isBoardCell(ControlId id) {
    return id.control == Control::BoardCells;
}
constexpr bool isAnswerCell(ControlId id) {
    return id.control == Control::AnswerCells;
}
// A tile or the selection box.
constexpr bool isInTileRow(ControlId id) {
    return id.control == Control::TileRow || id.control == Control::SelectionBox;
}
// A control's index as its handlers take it: the member's index in its array,
// SelectionBoxIndex for the selection box, NotAnArray for any other single control.
constexpr int memberIndex(ControlId id) {
    return id.control == Control::SelectionBox ? SelectionBoxIndex : id.index;
}
constexpr bool isTile(ControlId id) {
    return id.control == Control::TileRow && id.index >= 0 && id.index < TileCount;
}

} // namespace game
