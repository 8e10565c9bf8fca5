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

// Every control of the window, with its kind and its role in the game, in one list
// so that the enum, the printable names and the roles cannot drift apart. A
// control keeps the name of its kind and a number (Picture1, Text3) as its
// identity: the write log and the event handlers (Picture1_Click) go by it. The
// code goes by the role names declared below the list.
// clang-format off
#define GAME_CONTROLS(X)                                                                                    \
    X(Form1,    Window,     "the window itself")                                                            \
    X(Picture1, PictureBox, "board cells: the 4x4 board, 16 cells row-major")                               \
    X(Picture2, PictureBox, "the tile row: tiles 0 to 3, one per piece, and the selection box at index 9")  \
    X(Picture3, PictureBox, "answer cells: one inside each board cell, shown only by the answer button")    \
    X(Picture4, PictureBox, "the decoration picture")                                                       \
    X(Picture5, PictureBox, "the empty picture: it holds no image, and empty cells take theirs from it")    \
    X(Text1,    TextBox,    "the puzzle-number box: typed into, or stepped by the up and down buttons")     \
    X(Text2,    TextBox,    "the miss-count box")                                                           \
    X(Text3,    TextBox,    "the time box: the clock's hours, minutes and seconds")                         \
    X(Label1,   Label,      "the caption around the puzzle-number box")                                     \
    X(Label2,   Label,      "the caption over the tile row")                                                \
    X(Label3,   Label,      "the message line: the miss-limit reminder, the failure and success messages")  \
    X(Label4,   Label,      "the caption around the miss-count box")                                        \
    X(Label5,   Label,      "the caption over the selection box")                                           \
    X(Label6,   Label,      "the title and the rule")                                                       \
    X(Label7,   Label,      "the caption beside the time box")                                              \
    X(Label8,   Label,      "the gallery's banner under the board")                                         \
    X(Label9,   Label,      "the game's name over the controls")                                            \
    X(Label10,  Label,      "the note on the pictures")                                                     \
    X(Label11,  Label,      "where to send comments")                                                       \
    X(Label12,  Label,      "the lead-in to the comments line")                                             \
    X(Label13,  Label,      "the note on free play and reporting faults")                                   \
    X(Command1, Button,     "the set button: sets the puzzle whose number the puzzle-number box holds")     \
    X(Command2, Button,     "the answer button: shows or hides the answer cells")                           \
    X(Command3, Button,     "the up button: steps the puzzle number up")                                    \
    X(Command4, Button,     "the down button: steps the puzzle number down")                                \
    X(Timer1,   Timer,      "the clock: ticks once a second while a game runs")
// clang-format on

enum class Control : std::uint8_t {
#define GAME_CONTROL_ENUMERATOR(name, kind, role) name,
    GAME_CONTROLS(GAME_CONTROL_ENUMERATOR)
#undef GAME_CONTROL_ENUMERATOR
};

inline constexpr std::size_t ControlCount = 0
#define GAME_CONTROL_COUNT(name, kind, role) +1
    GAME_CONTROLS(GAME_CONTROL_COUNT)
#undef GAME_CONTROL_COUNT
    ;

constexpr Kind kindOf(Control control) {
    constexpr std::array<Kind, ControlCount> kinds{
#define GAME_CONTROL_KIND(name, kind, role) Kind::kind,
        GAME_CONTROLS(GAME_CONTROL_KIND)
#undef GAME_CONTROL_KIND
    };
    return kinds.at(static_cast<std::size_t>(control));
}

std::string_view controlName(Control control);
// The control's role in words: "the miss-count box".
std::string_view controlRole(Control control);

// Picture1, Picture2 and Picture3 are control arrays: one name, many members.
constexpr bool isArray(Control control) {
    return control == Control::Picture1 || control == Control::Picture2 ||
           control == Control::Picture3;
}

// A control, or one member of a control array, of any kind.
struct ControlId {
    Control control = Control::Form1;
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

// "Picture1(7)", "Text1".
std::string controlName(ControlId id);

// Writes the control's name: how a failing test or a log shows an id. Declared
// with the ids, so that every test prints them alike.
std::ostream& operator<<(std::ostream& out, ControlId id);
template <Kind K> std::ostream& operator<<(std::ostream& out, TypedId<K> id) {
    return out << id.id;
}

enum class Property : std::uint8_t { BackColor, Picture, Visible, Text, Caption, Interval };

std::string_view propertyName(Property property);

// "Picture1(7).BackColor": how a failing test or a log names one property.
std::string propertyPath(ControlId id, Property property);

// The board has 16 cells, row-major: index = 4 * row + column, row 0 at the top.
inline constexpr int BoardSide = 4;
inline constexpr int CellCount = BoardSide * BoardSide;
// One tile per piece, under the board.
inline constexpr int TileCount = 4;
// The selection box shares the tiles' control array, at this index.
inline constexpr int SelectionBoxIndex = 9;

// The controls by role.
inline constexpr ControlId TheWindow{Control::Form1};
constexpr PictureBoxId boardCell(int cell) {
    return {{Control::Picture1, cell}};
}
// The answer cell lies inside board cell `cell`, hidden unless the answer is shown.
constexpr PictureBoxId answerCell(int cell) {
    return {{Control::Picture3, cell}};
}
// Tile 0 to 3; its colour is its piece's identity.
constexpr PictureBoxId tile(int tile) {
    return {{Control::Picture2, tile}};
}
// The box showing the chosen piece.
inline constexpr PictureBoxId SelectionBox{{Control::Picture2, SelectionBoxIndex}};
// A member of the tile row by its index: a tile 0 to 3, or the selection box.
constexpr PictureBoxId tileRowBox(int index) {
    return {{Control::Picture2, index}};
}
inline constexpr PictureBoxId Decoration{{Control::Picture4}};
inline constexpr PictureBoxId EmptyPicture{{Control::Picture5}};
inline constexpr TextBoxId PuzzleNumberBox{{Control::Text1}};
inline constexpr TextBoxId MissCountBox{{Control::Text2}};
inline constexpr TextBoxId TimeBox{{Control::Text3}};
inline constexpr LabelId PuzzleNumberCaption{{Control::Label1}};
inline constexpr LabelId TileRowCaption{{Control::Label2}};
inline constexpr LabelId MessageLine{{Control::Label3}};
inline constexpr LabelId MissCountCaption{{Control::Label4}};
inline constexpr LabelId SelectionBoxCaption{{Control::Label5}};
inline constexpr LabelId TitleAndRule{{Control::Label6}};
inline constexpr LabelId TimeCaption{{Control::Label7}};
inline constexpr LabelId GalleryBanner{{Control::Label8}};
inline constexpr LabelId GameName{{Control::Label9}};
inline constexpr LabelId PicturesNote{{Control::Label10}};
inline constexpr LabelId CommentsLine{{Control::Label11}};
inline constexpr LabelId CommentsLeadIn{{Control::Label12}};
inline constexpr LabelId FreePlayNote{{Control::Label13}};
inline constexpr ButtonId SetButton{{Control::Command1}};
inline constexpr ButtonId AnswerButton{{Control::Command2}};
inline constexpr ButtonId UpButton{{Control::Command3}};
inline constexpr ButtonId DownButton{{Control::Command4}};
inline constexpr TimerId Clock{{Control::Timer1}};

constexpr bool isBoardCell(ControlId id) {
    return id.control == Control::Picture1;
}
constexpr bool isAnswerCell(ControlId id) {
    return id.control == Control::Picture3;
}
// A tile or the selection box.
constexpr bool isInTileRow(ControlId id) {
    return id.control == Control::Picture2;
}
constexpr bool isTile(ControlId id) {
    return id.control == Control::Picture2 && id.index >= 0 && id.index < TileCount;
}

} // namespace game
